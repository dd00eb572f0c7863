#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "game/world/AladdinLamp.h"

namespace {

struct AladdinLampFixture : ::testing::Test {
    test::TestRuntime t;
    engine::Event<bool> adReady;
    std::function<void(ButtonClickType)> dialogResult;
    std::function<void()> adComplete;
    bool preferredReward = false;
    int dispensers = 0;
    engine::GameObject& lampObject = t.Create("Lamp");
    engine::GameObject& look = lampObject.CreateChild("Look");
    engine::GameObject& shadow = t.Create("LampShadow");
    engine::ParticleSystem& sparkles = lampObject.CreateChild("Sparkles").AddComponent<engine::ParticleSystem>(
        [](engine::ParticleSystem& p) { p.desc.lifetime = 100.0f; });
    AladdinLamp* lamp = nullptr;

    AladdinLampFixture() {
        AladdinLamp::Hooks() = {
            .AdReady = [this] { return &adReady; },
            .ShowAd = [this](std::function<void()> done, bool reward) { adComplete = std::move(done), preferredReward = reward; },
            .OpenWatchDialog = [this](std::function<void(ButtonClickType)> r) { dialogResult = std::move(r); },
            .OpenDispenser = [this] { ++dispensers; },
        };
        lamp = &lampObject.AddComponent<AladdinLamp>([&](AladdinLamp& l) {
            l.visiblePart = &look;
            l.shadow = &shadow;
        });
        t.Step();
    }
    ~AladdinLampFixture() override { AladdinLamp::Hooks() = {}; }
};

TEST_F(AladdinLampFixture, ShowsWithAnAdAndSparklesEveryFewSeconds) {
    ASSERT_EQ(lamp->particles.Get(), &sparkles);
    adReady.Raise(true);
    EXPECT_TRUE(look.ActiveSelf());
    EXPECT_TRUE(shadow.ActiveSelf());
    EXPECT_EQ(sparkles.ParticleCount(), 20u);
    t.StepSeconds(4.05);
    EXPECT_EQ(sparkles.ParticleCount(), 40u);
    adReady.Raise(false);
    EXPECT_FALSE(look.ActiveSelf());
    EXPECT_FALSE(shadow.ActiveSelf());
    t.StepSeconds(8.0);
    EXPECT_EQ(sparkles.ParticleCount(), 40u);
}

TEST_F(AladdinLampFixture, WatchingTheVideoOpensTheDispenserAfterTheAd) {
    adReady.Raise(true);
    lamp->OnClick();
    ASSERT_TRUE(dialogResult);
    dialogResult(ButtonClickType::CLOSE);
    EXPECT_FALSE(adComplete);
    EXPECT_TRUE(lamp->IsShown());

    dialogResult(ButtonClickType::ACCEPT);
    EXPECT_TRUE(preferredReward);
    EXPECT_FALSE(lamp->IsShown());
    EXPECT_EQ(dispensers, 0);
    adComplete();
    EXPECT_EQ(dispensers, 1);
}

}  // namespace
