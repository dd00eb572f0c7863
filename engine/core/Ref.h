#pragma once
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

/// A weak handle to a scene object or component, or to an interface of one: reads as empty
/// once its target has been destroyed, so it can be kept across frames and scene loads.
/// A target that is not an engine::Object cannot be watched and reads as empty.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target) life_ = LifeOf(target);
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    /// The target, or nullptr when it is gone or was never set.
    T* Get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    static std::weak_ptr<const void> LifeOf(T* target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return target->LifeToken();
        } else if constexpr (std::is_polymorphic_v<T>) {
            // An interface: its object carries the token.
            const auto* object = dynamic_cast<const Object*>(target);
            return object ? object->LifeToken() : std::weak_ptr<const void>{};
        } else {
            return {};
        }
    }

    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace engine
