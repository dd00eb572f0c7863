#pragma once
#include <atomic>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

/// The late-bound pieces of one run: for each interface, the piece that provides it now.
/// A provider is usually a component and is held weakly, so it reads as gone once destroyed;
/// the registry dies with its runtime, so every run starts empty.
class Registry {
public:
    /// `impl` provides I from now on (replacing any earlier provider). It must be an
    /// engine::Object (or an interface of one) to be seen.
    template <class I>
    void Provide(std::type_identity_t<I>& impl) {
        static_assert(std::is_polymorphic_v<I>, "a provider is watched through its engine::Object, so I must be polymorphic");
        Slot& slot = At(KeyOf<I>());
        slot.owned.reset();
        slot.ref = std::make_shared<Ref<I>>(&impl);
    }

    /// Forgets the provider of I, only if it is `impl` (a provider leaving before it is destroyed).
    template <class I>
    void Withdraw(const std::type_identity_t<I>& impl) {
        if (Get<I>() == &impl) slots_[KeyOf<I>()] = Slot{};
    }

    /// Keeps `impl` for the rest of the run and provides it as T and as each of Also.
    template <class T, class... Also>
    T& Own(std::unique_ptr<T> impl) {
        std::shared_ptr<T> kept(std::move(impl));
        T& result = *kept;
        kept_.push_back(kept);
        Keep<T>(kept, &result);
        (Keep<Also>(kept, static_cast<Also*>(&result)), ...);
        return result;
    }

    /// The provider of I, or nullptr when there is none or it is gone.
    template <class I>
    I* Get() const {
        const std::size_t key = KeyOf<I>();
        if (key >= slots_.size()) return nullptr;
        const Slot& slot = slots_[key];
        if (slot.owned) return static_cast<I*>(slot.owned.get());
        return slot.ref ? static_cast<const Ref<I>*>(slot.ref.get())->Get() : nullptr;
    }

    /// The run's T, made on first use and kept for the rest of the run.
    template <class T>
    T& PerRun() {
        if (T* existing = Get<T>()) return *existing;
        return Own<T>(std::make_unique<T>());
    }

    /// Forgets every provider and destroys what the registry keeps, last kept first: a value
    /// may lean on one kept before it (the wallet on the save).
    void Clear() {
        slots_.clear();
        while (!kept_.empty()) kept_.pop_back();
    }

private:
    struct Slot {
        /// A Ref<I> to a provider held weakly.
        std::shared_ptr<void> ref;
        /// The provider itself, when the registry keeps it.
        std::shared_ptr<void> owned;
    };

    static std::size_t NextKey() {
        static std::atomic<std::size_t> next{0};
        return next++;
    }
    // One small number per interface type, the same in every run.
    template <class I>
    static std::size_t KeyOf() {
        static const std::size_t key = NextKey();
        return key;
    }

    template <class I, class T>
    void Keep(const std::shared_ptr<T>& kept, I* as) {
        Slot& slot = At(KeyOf<I>());
        slot.ref.reset();
        slot.owned = std::shared_ptr<void>(kept, as);
    }

    Slot& At(std::size_t key) {
        if (key >= slots_.size()) slots_.resize(key + 1);
        return slots_[key];
    }

    std::vector<Slot> slots_;
    /// Everything kept, in the order it was kept.
    std::vector<std::shared_ptr<void>> kept_;
};

}  // namespace engine
