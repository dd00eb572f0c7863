#include <gtest/gtest.h>

#include "engine/core/Event.h"

namespace {
struct Counter {
    int calls = 0;
    void Hit(int) { ++calls; }
};
}  // namespace

TEST(Event, RaisesInSubscriptionOrderAndRemovesByMember) {
    engine::Event<int> event;
    std::vector<int> order;
    event.Subscribe([&](int) { order.push_back(1); });
    Counter counter;
    event.Subscribe(&counter, &Counter::Hit);
    event.Subscribe([&](int) { order.push_back(3); });
    event.Raise(7);
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    EXPECT_EQ(counter.calls, 1);
    event.Unsubscribe(&counter, &Counter::Hit);
    event.Raise(7);
    EXPECT_EQ(counter.calls, 1);
}
