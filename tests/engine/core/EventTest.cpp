/*
 * Checks events through what their listeners leave behind: raise order, removal of one of two
 * equal member listeners, changes made inside a raise, and a listener whose component is gone.
 * Every test builds its own event, raises it and then reads counters kept in the test or in the
 * listener. Nothing is shared between tests.
 */
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "engine/core/Event.h"

namespace {
struct Counter {
    int calls = 0;
    void Hit(int) { ++calls; }
};

struct Listener : engine::Component {
    int calls = 0;
    void Hit(int) { ++calls; }
};
}  // namespace

TEST(Event, RaisesInSubscriptionOrderAndRemovesLastMatchingMember) {
    engine::Event<int> event;
    std::vector<int> order;
    Counter counter;
    event.Subscribe([&](int) { order.push_back(1); });
    event.Subscribe(&counter, &Counter::Hit);
    event.Subscribe(&counter, &Counter::Hit);
    event.Subscribe([&](int) { order.push_back(3); });
    event.Raise(7);
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    EXPECT_EQ(counter.calls, 2);
    // Two equal subscriptions exist and one goes, so the next raise adds one call: 2 + 1 = 3.
    event.Unsubscribe(&counter, &Counter::Hit);
    event.Raise(7);
    EXPECT_EQ(counter.calls, 3);
}

TEST(Event, ChangesDuringARaiseTakeEffectFromTheNextRaise) {
    engine::Event<> event;
    int late = 0;
    engine::Subscription second;
    event.Subscribe([&] {
        event.Subscribe([&] { ++late; });
        event.Unsubscribe(second);
    });
    int secondCalls = 0;
    second = event.Subscribe([&] { ++secondCalls; });
    event.Raise();
    EXPECT_EQ(secondCalls, 1);
    EXPECT_EQ(late, 0);
    event.Raise();
    EXPECT_EQ(secondCalls, 1);
    // The second raise subscribes yet another listener, but just the one added during the first
    // raise runs, giving 1.
    EXPECT_EQ(late, 1);
}

TEST(Event, ListenerOfADestroyedComponentIsSkippedAndDropped) {
    test::TestRuntime t;
    engine::Event<int> event;
    auto& listener = t.Create("listener").AddComponent<Listener>();
    event.Subscribe(&listener, &Listener::Hit);
    event.Raise(1);
    EXPECT_EQ(listener.calls, 1);
    t.runtime.Destroy(listener.Host());
    t.Step();
    event.Raise(2);
    EXPECT_EQ(event.ListenerCount(), 0u);
}
