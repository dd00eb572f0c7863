#include <gtest/gtest.h>

#include <map>

#include "TestRuntime.h"
#include "game/character/ClipBag.h"

// Each round of a bag plays every take once, in an order that changes from round to round;
// missing takes are left out and an empty bag gives nothing.
TEST(ClipBag, EveryTakeOncePerRoundInChangingOrders) {
    test::TestRuntime t;
    std::vector<std::shared_ptr<engine::AudioClip>> takes;
    for (const char* name : {"a", "b", "c"}) takes.push_back(engine::AudioClip::Create(name, 10, 1, 44100));
    takes.push_back(nullptr);
    ClipBag bag(takes);
    EXPECT_EQ(bag.Size(), 3u);
    std::map<std::string, int> orders;
    for (int round = 0; round < 30; ++round) {
        std::string order;
        for (int i = 0; i < 3; ++i) order += bag.Next()->Name();
        std::string sorted = order;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, "abc") << "round " << round << " played " << order;
        ++orders[order];
    }
    EXPECT_GE(orders.size(), 3u) << "the order is drawn again each round";
    EXPECT_EQ(ClipBag().Next(), nullptr);
    EXPECT_EQ(ClipBag({nullptr}).Next(), nullptr);
}
