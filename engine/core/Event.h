#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/ScopedSubscription.h"

namespace engine {

/// Handle returned by Subscribe; pass it to Unsubscribe.
struct Subscription {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

/// A list of listeners called in the order they subscribed.
/// - Adding or removing while the event is raised takes effect from the next raise.
/// - A member-function listener is identified by (object, function); removing it removes the
///   last such entry.
/// - A listener whose owning Object was destroyed is skipped and dropped.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    // Handles from Listen point at this event where it stands, so it is neither copied nor moved.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(Callback callback) { return Add(std::move(callback), {}, Key{}); }

    /// Listener bound to an object; skipped once the object is destroyed.
    Subscription Subscribe(const Object* owner, Callback callback) {
        return Add(std::move(callback), owner ? owner->LifeToken() : std::weak_ptr<const void>{},
                   Key{owner, {}});
    }

    template <class T>
    Subscription Subscribe(T* target, void (T::*method)(Args...)) {
        Callback call = [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
        std::weak_ptr<const void> life;
        if constexpr (std::is_base_of_v<Object, T>) life = target->LifeToken();
        return Add(std::move(call), std::move(life), MakeKey(target, method));
    }

    /// Subscribe, with a handle that unsubscribes when it is destroyed.
    template <class... A>
    [[nodiscard]] ScopedSubscription Listen(A&&... listener) {
        const Subscription subscription = Subscribe(std::forward<A>(listener)...);
        return ScopedSubscription(life_, [this, subscription] { Unsubscribe(subscription); });
    }

    void Unsubscribe(Subscription subscription) {
        Mutate([&](List& list) {
            std::erase_if(list, [&](const Listener& l) { return l.id == subscription.id; });
        });
    }

    template <class T>
    void Unsubscribe(T* target, void (T::*method)(Args...)) {
        const Key key = MakeKey(target, method);
        Mutate([&](List& list) {
            auto it = std::find_if(list.rbegin(), list.rend(), [&](const Listener& l) { return l.key == key; });
            if (it != list.rend()) list.erase(std::next(it).base());
        });
    }

    /// Removes every listener bound to this owner (used by components when they are destroyed).
    void UnsubscribeAll(const void* owner) {
        Mutate([&](List& list) { std::erase_if(list, [&](const Listener& l) { return l.key.owner == owner; }); });
    }

    void Clear() { listeners_ = std::make_shared<List>(); }

    void Raise(Args... args) const {
        const std::shared_ptr<const List> snapshot = listeners_;
        bool sawDead = false;
        for (const Listener& l : *snapshot) {
            if (l.tracked && l.life.expired()) {
                sawDead = true;
                continue;
            }
            l.callback(args...);
        }
        if (sawDead) const_cast<Event*>(this)->DropDead();
    }
    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

    std::size_t ListenerCount() const { return listeners_->size(); }
    bool HasListeners() const { return !listeners_->empty(); }

private:
    struct Key {
        const void* owner = nullptr;
        std::array<unsigned char, 32> method{};
        bool operator==(const Key&) const = default;
    };
    struct Listener {
        std::uint64_t id;
        Callback callback;
        std::weak_ptr<const void> life;
        bool tracked;
        Key key;
    };
    using List = std::vector<Listener>;

    template <class T, class M>
    static Key MakeKey(T* target, M method) {
        static_assert(sizeof(M) <= 32, "member pointer too large");
        Key key{target, {}};
        std::memcpy(key.method.data(), &method, sizeof(M));
        return key;
    }

    Subscription Add(Callback callback, std::weak_ptr<const void> life, Key key) {
        const std::uint64_t id = ++lastId_;
        const bool tracked = !life.expired();
        Mutate([&](List& list) { list.push_back({id, std::move(callback), std::move(life), tracked, key}); });
        return Subscription{id};
    }

    // Copy-on-write keeps a raise in progress iterating over the list it started with.
    template <class F>
    void Mutate(F&& change) {
        auto copy = std::make_shared<List>(*listeners_);
        change(*copy);
        listeners_ = std::move(copy);
    }

    void DropDead() {
        Mutate([](List& list) { std::erase_if(list, [](const Listener& l) { return l.tracked && l.life.expired(); }); });
    }

    std::shared_ptr<List> listeners_ = std::make_shared<List>();
    std::uint64_t lastId_ = 0;
    // Watched by the handles of Listen, so a handle outliving its event does nothing.
    std::shared_ptr<const char> life_ = std::make_shared<const char>('\0');
};

}  // namespace engine
