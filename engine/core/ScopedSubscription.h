#pragma once
#include <functional>
#include <memory>
#include <utility>

namespace engine {

/// One listener of an event, taken off when this handle is destroyed or reset (a component
/// keeps it as a member, so its listeners leave with it). Does nothing if the event is gone.
class ScopedSubscription {
public:
    ScopedSubscription() = default;
    ScopedSubscription(std::weak_ptr<const void> eventLife, std::function<void()> unsubscribe)
        : eventLife_(std::move(eventLife)), unsubscribe_(std::move(unsubscribe)) {}
    ScopedSubscription(ScopedSubscription&& other) noexcept { *this = std::move(other); }
    ScopedSubscription& operator=(ScopedSubscription&& other) noexcept {
        if (this != &other) {
            Reset();
            eventLife_ = std::move(other.eventLife_);
            unsubscribe_ = std::exchange(other.unsubscribe_, nullptr);
        }
        return *this;
    }
    ScopedSubscription(const ScopedSubscription&) = delete;
    ScopedSubscription& operator=(const ScopedSubscription&) = delete;
    ~ScopedSubscription() { Reset(); }

    void Reset() {
        if (unsubscribe_ && !eventLife_.expired()) unsubscribe_();
        unsubscribe_ = nullptr;
    }
    explicit operator bool() const { return unsubscribe_ != nullptr; }

private:
    std::weak_ptr<const void> eventLife_;
    std::function<void()> unsubscribe_;
};

}  // namespace engine
