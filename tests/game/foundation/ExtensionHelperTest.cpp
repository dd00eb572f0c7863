/*
 * Checks the small helpers other game code builds on: optional callbacks, delayed calls tied to a
 * component, shuffling, row layout and asset loading. Time moves only when a test steps the
 * runtime, so the delayed calls can be checked frame by frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "TestRuntime.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/ExtensionHelper.h"
#include "game/foundation/FileUtils.h"

namespace {

// An empty component, needed only as the caller whose life limits the delayed calls.
struct Caller : engine::Component {};

TEST(ExtensionHelper, MyInvokeCallsOnlyWhatIsSet) {
    int calls = 0;
    // Calling an empty std::function directly would throw, so the helper has to test it first. The
    // two set callbacks add 1 and 2, which gives 3.
    ExtensionHelper::MyInvoke(std::function<void()>{});
    ExtensionHelper::MyInvoke(std::function<void(glm::vec3)>{}, glm::vec3{1.0f});
    ExtensionHelper::MyInvoke(std::function<void()>([&] { ++calls; }));
    ExtensionHelper::MyInvoke(std::function<void(glm::vec3)>([&](glm::vec3 p) { calls += static_cast<int>(p.x); }), glm::vec3{2.0f});
    EXPECT_EQ(calls, 3);
}

TEST(ExtensionHelper, DelayedCallsRunOnTheirFrameAndDieWithTheCaller) {
    test::TestRuntime rt;
    auto& host = rt.Create("Host").AddComponent<Caller>();
    rt.Step();
    std::vector<std::string> calls;
    // A wait of 0 frames runs inside the call itself, before any step.
    ExtensionHelper::WaitForEndOfFrameCaller(host, [&] { calls.push_back("now"); }, 0);
    EXPECT_EQ(calls, std::vector<std::string>{"now"});
    ExtensionHelper::WaitForEndOfFrameCaller(host, [&] { calls.push_back("end"); }, 1);
    ExtensionHelper::WaitForSecondsCaller(host, [&] { calls.push_back("later"); }, 0.5f);
    rt.Step();
    // One frame has run the one-frame call but not the half-second one, so only two entries exist.
    EXPECT_EQ(calls.size(), 2u);
    rt.StepSeconds(0.5);
    EXPECT_EQ(calls.back(), "later");
    auto& doomed = rt.Create("Doomed").AddComponent<Caller>();
    ExtensionHelper::WaitForSecondsCaller(doomed, [&] { calls.push_back("never"); }, 0.1f);
    // Destroyed before its 0.1 seconds are over; the half second stepped next would be ample time
    // for the call if it had survived.
    rt.runtime.Destroy(doomed.Host());
    rt.StepSeconds(0.5);
    EXPECT_EQ(calls.back(), "later");
}

TEST(ExtensionHelper, ShuffleReachesEveryOrderAndLeavesOneElementAlone) {
    test::TestRuntime rt;
    std::array<int, 1> one{7};
    ExtensionHelper::Shuffle(std::span<int>(one));
    EXPECT_EQ(one[0], 7);
    std::set<std::array<int, 3>> seen;
    // Three values have 6 orders, and the set keeps each once. A fair shuffle misses a given order
    // 200 times in a row with a chance of about 1 in 10^16, so the test does not fail by bad luck.
    for (int i = 0; i < 200; ++i) {
        std::array<int, 3> v{1, 2, 3};
        ExtensionHelper::Shuffle(std::span<int>(v));
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST(ExtensionHelper, AlignItemsCentresARow) {
    test::TestRuntime rt;
    auto& row = rt.Create("Row");
    auto& parent = row.AddComponent<engine::RectTransform>([](engine::RectTransform& r) { r.sizeDelta = {400.0f, 50.0f}; });
    engine::RectTransform* items[2];
    for (auto*& item : items)
        item = &row.CreateChild("Item").AddComponent<engine::RectTransform>(
            [](engine::RectTransform& r) { r.sizeDelta = {100.0f, 40.0f}; r.anchoredPosition = {0.0f, 7.0f}; });
    ExtensionHelper::AlignItems(parent, 20.0f);
    // Two items of 100 and a gap of 20 take 220 of 400, leaving 90 on each side. The first centre
    // is then 90 + 50 = 140 and the second 140 + 120 = 260.
    EXPECT_FLOAT_EQ(items[0]->anchoredPosition.x, 140.0f);
    EXPECT_FLOAT_EQ(items[1]->anchoredPosition.x, 260.0f);
    EXPECT_FLOAT_EQ(items[1]->anchoredPosition.y, 7.0f);
    // Items are anchored to the left edge at mid height, so x counts from that edge; their own y
    // offset is kept.
    EXPECT_EQ(items[0]->anchorMin, glm::vec2(0.0f, 0.5f));

    parent.sizeDelta.x = 150.0f;
    ExtensionHelper::AlignItems(parent, 20.0f);
    // The items and one gap need 220, more than 150, so the parent grows to 2 * 100 + 2 * 20 =
    // 240.
    EXPECT_FLOAT_EQ(parent.sizeDelta.x, 240.0f) << "too narrow: widened to the items plus two gaps";
}

TEST(FileUtils, LoadsPackagedAssetsByPathOrNothing) {
    test::TestRuntime rt;
    EXPECT_TRUE(FileUtils::GetAsset<nlohmann::json>("i18n/en").has_value());
    EXPECT_FALSE(FileUtils::GetAsset<std::string>("nowhere/nothing").has_value());
    auto click = FileUtils::GetAsset<std::shared_ptr<engine::AudioClip>>("sounds/ui/click.wav");
    ASSERT_TRUE(click.has_value());
    EXPECT_GT((*click)->Samples(), 0);
    // Compares the shared pointers, so an equal copy of the sound would not pass.
    EXPECT_EQ(engine::AudioClip::Load("sounds/ui/click.wav"), *click) << "decoded once, then shared";
}

}  // namespace
