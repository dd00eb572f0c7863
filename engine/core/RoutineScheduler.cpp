/*
 * Runs coroutines as tasks that are resumed in two passes a frame, one for ordinary waits and one
 * for the end of the frame. Start adopts a routine and runs it to its first wait; awaiting stores
 * that wait in the promise, and each pass asks Ready about it before calling Run. Kill only marks
 * a task, and Collect later destroys the marked and finished ones. running_ names the routine now
 * on the call stack, and while it is set Start, Stop and StopAll leave collecting to a later call.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// Returning normally from here lets the coroutine reach its final suspend point, so a routine that
// threw counts as finished and a parent awaiting it carries on.
void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error("routines", std::string("a routine stopped with an error: ") + e.what());
    } catch (...) {
        Log::Error("routines", "a routine stopped with an unknown error");
    }
}

namespace detail {
void WaitAwaiter::await_suspend(Routine::Handle handle) {
    Routine::promise_type& promise = handle.promise();
    promise.wait = std::move(wait);
    if (promise.scheduler) {
        const Time& time = promise.scheduler->time_;
        // Until here resumeAt is a length of time; adding the clock makes it a moment. Only
        // Seconds reads it.
        promise.wait.resumeAt += time.TimeSinceStart();
        // A wait asked for during the end-of-frame pass counts from this frame; one asked
        // for earlier in the frame may still end this frame's end-of-frame pass.
        const bool endOfFramePass = promise.scheduler->inEndOfFrame_;
        const std::uint64_t frame = time.FrameCount();
        const bool thisFrame = promise.wait.kind == RoutineWait::Kind::EndOfFrame && !endOfFramePass && frame > 0;
        // Ready needs a frame number above this one. In frame 10 NextFrame stores 10 and resumes
        // in 11, while EndOfFrame asked for during the update stores 9 and resumes at the end of
        // 10. The frame > 0 test above keeps the unsigned subtraction from wrapping.
        promise.wait.afterFrame = thisFrame ? frame - 1 : frame;
    }
}
}  // namespace detail

detail::WaitAwaiter Seconds(double seconds) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Seconds;
    w.resumeAt = seconds;
    return {std::move(w)};
}

detail::WaitAwaiter NextFrame() {
    RoutineWait w;
    w.kind = RoutineWait::Kind::NextFrame;
    return {std::move(w)};
}

detail::WaitAwaiter EndOfFrame() {
    RoutineWait w;
    w.kind = RoutineWait::Kind::EndOfFrame;
    return {std::move(w)};
}

detail::WaitAwaiter Until(std::function<bool()> condition) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Until;
    w.condition = std::move(condition);
    return {std::move(w)};
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    RoutineScheduler* scheduler = parent.promise().scheduler;
    RoutineScheduler::Task* parentTask = scheduler ? scheduler->FindTask(parent.promise().task) : nullptr;
    // Returning false from await_suspend means the parent does not stay suspended; here it goes on
    // at once and the child is never run.
    if (!parentTask) return false;
    const std::uint64_t child = scheduler->Adopt(*parentTask->host, this->child.Release(), parentTask->id);
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Child;
    wait.child = child;
    parent.promise().wait = std::move(wait);
    scheduler->Run(child);
    const RoutineScheduler::Task* childTask = scheduler->FindTask(child);
    // The child has already run to its first wait. If it finished on the way, false lets the
    // parent continue without losing a frame.
    return childTask && !childTask->finished;
}

// A task holds its coroutine as a plain handle, so routines still waiting have to be destroyed
// explicitly.
RoutineScheduler::~RoutineScheduler() {
    for (auto& task : tasks_)
        if (task->handle) task->handle.destroy();
}

std::uint64_t RoutineScheduler::Adopt(const Component& host, Routine::Handle handle, std::uint64_t parent) {
    auto task = std::make_unique<Task>(Task{++lastId_, handle, &host, host.LifeToken(), parent});
    handle.promise().scheduler = this;
    handle.promise().task = task->id;
    tasks_.push_back(std::move(task));
    return lastId_;
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    const std::uint64_t id = Adopt(host, handle, 0);
    Run(id);
    const Task* task = FindTask(id);
    const bool running = task && !task->finished && !task->killed;
    // When called from inside another routine, that routine is still on the stack, so collecting
    // is left until later.
    if (running_ == 0) Collect();
    return running ? RoutineHandle{id} : RoutineHandle{};
}

RoutineScheduler::Task* RoutineScheduler::FindTask(std::uint64_t id) {
    for (auto& t : tasks_)
        if (t->id == id) return t.get();
    return nullptr;
}

const RoutineScheduler::Task* RoutineScheduler::FindTask(std::uint64_t id) const {
    return const_cast<RoutineScheduler*>(this)->FindTask(id);
}

void RoutineScheduler::Run(std::uint64_t id) {
    Task* task = FindTask(id);
    if (!task || task->finished || task->killed) return;
    // Runs nest when a routine starts or awaits another, so the outer id is put back afterwards.
    const std::uint64_t outer = running_;
    running_ = id;
    task->handle.promise().wait = {};
    task->handle.resume();
    running_ = outer;
    task = FindTask(id);  // the list may have grown while it ran
    if (!task) return;
    if (task->killed) {
        task->finished = true;
        return;
    }
    // The final suspend point keeps a completed coroutine's frame alive, which is what allows
    // done() to be asked here; Collect frees it.
    if (!task->handle.done()) return;
    task->finished = true;
    // A finished child hands control straight back to its waiting parent, unless the parent
    // is the one that started it just now (then the parent simply carries on).
    if (Task* parent = FindTask(task->parent);
        parent && !parent->finished && !parent->killed && parent->id != outer &&
        parent->handle.promise().wait.kind == RoutineWait::Kind::Child && parent->handle.promise().wait.child == id) {
        Run(parent->id);
    }
}

bool RoutineScheduler::Ready(const Task& task, bool endOfFrame) const {
    const RoutineWait& wait = task.handle.promise().wait;
    const std::uint64_t frame = time_.FrameCount();
    switch (wait.kind) {
        case RoutineWait::Kind::None: return !endOfFrame;
        case RoutineWait::Kind::Seconds:
            // The small tolerance absorbs rounding in summed frame times: ten steps of 0.1 add up
            // to slightly less than 1.0.
            return !endOfFrame && frame > wait.afterFrame && time_.TimeSinceStart() + 1e-9 >= wait.resumeAt;
        case RoutineWait::Kind::NextFrame: return !endOfFrame && frame > wait.afterFrame;
        case RoutineWait::Kind::EndOfFrame: return endOfFrame && frame > wait.afterFrame;
        // The condition is called at most once per ordinary pass, and an empty one counts as true.
        case RoutineWait::Kind::Until: return !endOfFrame && frame > wait.afterFrame && (!wait.condition || wait.condition());
        case RoutineWait::Kind::Child: {
            const Task* child = FindTask(wait.child);
            // A child no longer in the list counts as finished, so its parent cannot wait for
            // ever.
            return !child || child->finished;
        }
    }
    return false;
}

void RoutineScheduler::Resume(bool endOfFrame) {
    inEndOfFrame_ = endOfFrame;
    std::vector<std::uint64_t> ids;
    ids.reserve(tasks_.size());
    // Works from a copy of the ids because a resumed routine may start others and grow the list.
    // Those newcomers have already run to their first wait and are not visited in this pass.
    for (const auto& t : tasks_) ids.push_back(t->id);
    for (const std::uint64_t id : ids) {
        Task* task = FindTask(id);
        if (!task || task->finished || task->killed) continue;
        // Checked before resuming, since a member routine would otherwise run on a destroyed host.
        if (task->hostLife.expired()) {
            Kill(*task);
            continue;
        }
        if (Ready(*task, endOfFrame)) Run(id);
    }
    inEndOfFrame_ = false;
    Collect();
}

void RoutineScheduler::ResumeFrame() { Resume(false); }
void RoutineScheduler::ResumeEndOfFrame() { Resume(true); }

void RoutineScheduler::Kill(Task& task) {
    if (task.finished || task.killed) return;
    task.killed = true;
    const std::uint64_t id = task.id;
    // Children go with their parent, and theirs in turn; marking leaves the list unchanged, so
    // looping over it while recursing is fine.
    for (auto& t : tasks_)
        if (t->parent == id) Kill(*t);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    // A routine that stops itself is only marked, and runs on to its next suspension.
    if (Task* task = FindTask(handle.id)) Kill(*task);
    if (running_ == 0) Collect();
}

void RoutineScheduler::StopAll(const Component& host) {
    for (auto& t : tasks_)
        if (t->host == &host) Kill(*t);
    if (running_ == 0) Collect();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Task* task = FindTask(handle.id);
    // True for a routine that is merely waiting, too.
    return task && !task->finished && !task->killed;
}

void RoutineScheduler::Collect() {
    // A killed routine that is on the call stack right now is destroyed only after it suspends.
    std::vector<std::unique_ptr<Task>> dead;
    // Stable, so the survivors keep being resumed in the order they were started.
    auto alive = std::stable_partition(tasks_.begin(), tasks_.end(), [&](const std::unique_ptr<Task>& t) {
        return !(t->finished || t->killed) || t->id == running_;
    });
    std::move(alive, tasks_.end(), std::back_inserter(dead));
    tasks_.erase(alive, tasks_.end());
    // Destroying a frame runs the destructors of its locals, which may call back into the
    // scheduler; the dead tasks have left tasks_ by then.
    for (auto& t : dead) t->handle.destroy();
}

}  // namespace engine
