#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class RoutineScheduler;

/// Identifies a started routine; empty when the routine finished at once or was never started.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

/// What a suspended routine waits for before it resumes.
struct RoutineWait {
    enum class Kind { None, Seconds, NextFrame, EndOfFrame, Until, Child };
    Kind kind = Kind::None;
    double resumeAt = 0.0;           // Seconds: game time
    std::uint64_t afterFrame = 0;    // Seconds and NextFrame: resume only in a later frame
    std::function<bool()> condition; // Until
    std::uint64_t child = 0;         // Child: task id
};

/// A resumable routine written as a C++20 coroutine: `Routine Blink() { co_await Seconds(1); }`.
/// Write routines as member or free functions taking their arguments by value, never as
/// lambdas with captures (the captures die before the routine resumes).
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineWait wait;
        RoutineScheduler* scheduler = nullptr;
        std::uint64_t task = 0;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    /// Hands the coroutine over to a scheduler.
    Handle Release() { return std::exchange(handle_, {}); }
    bool Valid() const { return static_cast<bool>(handle_); }

    /// Awaiting another routine starts it on the same host and resumes when it has finished.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child.Valid(); }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
};
inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this)}; }

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Resumes once this many seconds of game time have passed (at the earliest next frame).
detail::WaitAwaiter Seconds(double seconds);
/// Resumes in the next frame, after OnUpdate.
detail::WaitAwaiter NextFrame();
/// Resumes after this frame has been rendered.
detail::WaitAwaiter EndOfFrame();
/// Resumes in the first frame (after OnUpdate) in which the condition holds.
detail::WaitAwaiter Until(std::function<bool()> condition);

}  // namespace engine
