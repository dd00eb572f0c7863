/*
 * Tests particle emission in a stepped TestRuntime, and the reading of emitter descriptions
 * without one. A ParticleSystem takes its settings from a JSON file or from the setup callback,
 * emits after Play, and passes Play, Stop and Clear on to systems on child objects. The
 * description tests feed missing files, wrong types and extreme numbers, and expect defaults or
 * bounded values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TestRuntime.h"
#include "engine/render/ParticleSystem.h"

namespace {

TEST(ParticleSystem, LoadsItsDescriptionAndBurstsOnPlay) {
    test::TestRuntime t;
    auto& p = t.Create("Lamp").AddComponent<engine::ParticleSystem>(
        [](engine::ParticleSystem& s) { s.descPath = "particles/sparkle.json"; });
    // The file named in the setup callback is already loaded when AddComponent returns, before
    // Play and before a single step.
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
        // Longer than the whole test, so no particle dies and the counts show emission alone.
        s.desc.lifetime = 10.0f;
        s.desc.maxParticles = 45;
    };
    auto& parent = root.AddComponent<engine::ParticleSystem>(make);
    auto& child = root.CreateChild("Spray").AddComponent<engine::ParticleSystem>(make);
    // Only the parent is started; the child must follow it.
    parent.Play();
    t.Step(60);
    EXPECT_NEAR(static_cast<double>(parent.ParticleCount()), 30.0, 1.0);
    EXPECT_TRUE(child.IsPlaying());
    t.Step(60);
    // Two seconds at 30 a second would make 60 particles, but the cap holds them at 45.
    EXPECT_EQ(parent.ParticleCount(), 45u);
    parent.Stop();
    EXPECT_FALSE(child.IsPlaying());
    parent.Clear();
    t.Step(30);
    // Clear on the parent emptied the child too, and a child still emitting would have gained
    // about 15 particles in these 30 steps.
    EXPECT_EQ(child.ParticleCount(), 0u);
}

TEST(ParticleEmitterDesc, BrokenFileGivesTheDefaults) {
    const engine::ParticleEmitterDesc d = engine::ParticleEmitterDesc::Load(engine::Assets("/nonexistent"), "emitter.json");
    EXPECT_FLOAT_EQ(d.rate, engine::ParticleEmitterDesc{}.rate);
}

}  // namespace

namespace {

TEST(ParticleEmitterDesc, NumbersFromTheFileAreHeldToSaneRanges) {
    struct Case {
        const char* json;
        int burst, maxParticles;
    };
    const engine::ParticleEmitterDesc defaults;
    // Numbers are held to 0..2000, even those too big for an int; a value of the wrong type keeps
    // the default, and 7.9 is cut to 7 rather than rounded.
    const Case cases[] = {
        {R"({"burst": 1e300, "maxParticles": 1e300})", 2000, 2000},
        {R"({"burst": -1e300, "maxParticles": -1e300})", 0, 0},
        {R"({"burst": 3000000000, "maxParticles": 3000000000})", 2000, 2000},
        {R"({"burst": "many", "maxParticles": [5]})", defaults.burst, defaults.maxParticles},
        {R"({"burst": 7.9, "maxParticles": 12})", 7, 12},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.json);
        const auto d = engine::ParticleEmitterDesc::FromJson(nlohmann::json::parse(row.json));
        EXPECT_EQ(d.burst, row.burst);
        EXPECT_EQ(d.maxParticles, row.maxParticles);
    }
    const auto wild = engine::ParticleEmitterDesc::FromJson(nlohmann::json::parse(
        R"({"rate": 1e300, "lifetime": -1e300, "speed": [1e300, -1e300], "size": 1e300, "spin": 1e39, "gravity": "down",
            "color": [1e300, -5, "red"], "sortingOrder": 1e300})"));
    // 1e39 is a fine double but overflows a float to infinity, hence the check for finite values
    // as well as for size.
    for (float v : {wild.rate, wild.lifetime, wild.speed.x, wild.speed.y, wild.size.x, wild.spin, wild.gravity})
        EXPECT_TRUE(std::isfinite(v) && std::abs(v) <= 1e4f) << v;
    // 1e300 is held to 1 and -5 to 0; the unreadable "red" and the absent alpha both end up as 1.
    EXPECT_EQ(wild.colorStart, glm::vec4(1.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_LE(wild.sortingOrder, 30000);
}

}  // namespace
