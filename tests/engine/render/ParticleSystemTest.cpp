#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "engine/render/ParticleSystem.h"

namespace {

TEST(ParticleSystem, LoadsItsDescriptionAndBurstsOnPlay) {
    test::TestRuntime t;
    auto& p = t.Create("Lamp").AddComponent<engine::ParticleSystem>(
        [](engine::ParticleSystem& s) { s.descPath = "particles/sparkle.json"; });
    EXPECT_EQ(p.desc.burst, 20);
    EXPECT_EQ(p.desc.sprite, "art/ui/sparkle.svg");
    EXPECT_FLOAT_EQ(p.desc.colorEnd.a, 0.0f);
    p.Play();
    EXPECT_EQ(p.ParticleCount(), 20u);
    t.StepSeconds(2.0);  // they fall and die after their lifetime
    EXPECT_EQ(p.ParticleCount(), 0u);
}

TEST(ParticleSystem, EmitsAtItsRateWithChildrenUntilStoppedAndKeepsItsCap) {
    test::TestRuntime t;
    engine::GameObject& root = t.Create("Fountain");
    auto make = [](engine::ParticleSystem& s) {
        s.desc.rate = 30.0f;
        s.desc.lifetime = 10.0f;
        s.desc.maxParticles = 45;
    };
    auto& parent = root.AddComponent<engine::ParticleSystem>(make);
    auto& child = root.CreateChild("Spray").AddComponent<engine::ParticleSystem>(make);
    parent.Play();
    t.Step(60);
    EXPECT_NEAR(static_cast<double>(parent.ParticleCount()), 30.0, 1.0);
    EXPECT_TRUE(child.IsPlaying());
    t.Step(60);
    EXPECT_EQ(parent.ParticleCount(), 45u);
    parent.Stop();
    EXPECT_FALSE(child.IsPlaying());
    parent.Clear();
    t.Step(30);
    EXPECT_EQ(child.ParticleCount(), 0u);
}

TEST(ParticleEmitterDesc, BrokenFileGivesTheDefaults) {
    const engine::ParticleEmitterDesc d = engine::ParticleEmitterDesc::Load("/nonexistent/emitter.json");
    EXPECT_FLOAT_EQ(d.rate, engine::ParticleEmitterDesc{}.rate);
}

}  // namespace
