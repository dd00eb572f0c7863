#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;
class Time;

/// Runs routines on the main thread, frame by frame. Each routine belongs to a host component
/// and dies with it.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Runs the routine at once up to its first wait; an empty handle if it finished there.
    RoutineHandle Start(Component& host, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& host);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t Count() const { return tasks_.size(); }

    /// Resumes the routines whose waits are over (frame step after OnUpdate).
    void ResumeFrame();
    /// Resumes the routines waiting for the end of the frame.
    void ResumeEndOfFrame();

private:
    friend struct Routine::ChildAwaiter;
    friend struct detail::WaitAwaiter;

    struct Task {
        std::uint64_t id;
        Routine::Handle handle;
        const Component* host;
        std::weak_ptr<const void> hostLife;
        std::uint64_t parent = 0;
        bool killed = false;
        bool finished = false;
    };

    std::uint64_t Adopt(const Component& host, Routine::Handle handle, std::uint64_t parent);
    void Run(std::uint64_t id);
    Task* FindTask(std::uint64_t id);
    const Task* FindTask(std::uint64_t id) const;
    bool Ready(const Task& task, bool endOfFrame) const;
    void Resume(bool endOfFrame);
    void Kill(Task& task);
    void Collect();

    const Time& time_;
    std::vector<std::unique_ptr<Task>> tasks_;
    std::uint64_t lastId_ = 0;
    std::uint64_t running_ = 0;
    bool inEndOfFrame_ = false;
};

}  // namespace engine
