#pragma once
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

/// The current provider of an interface that a later piece of the game implements (the coin
/// counter, the home character, the scene sound). The provider registers itself with Set(this);
/// a provider that is a scene object is held weakly, so Get() reads empty once it is destroyed.
template <class I>
class LinkSlot {
public:
    static I* Get() {
        if (!impl_) return nullptr;
        if (tracked_ && life_.expired()) {
            impl_ = nullptr;
            return nullptr;
        }
        return impl_;
    }
    static void Set(I* impl) {
        impl_ = impl;
        life_.reset();
        tracked_ = false;
        if constexpr (std::is_polymorphic_v<I>) {
            if (const auto* object = dynamic_cast<const engine::Object*>(impl)) {
                life_ = object->LifeToken();
                tracked_ = true;
            }
        }
    }
    /// Clears the slot only if `impl` is the one registered (a provider leaving).
    static void Clear(I* impl) {
        if (impl_ == impl) Set(nullptr);
    }

private:
    inline static I* impl_ = nullptr;
    inline static std::weak_ptr<const void> life_;
    inline static bool tracked_ = false;
};
