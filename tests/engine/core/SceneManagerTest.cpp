/*
 * Checks that scenes are replaced at a frame boundary, both with a direct load and with an
 * asynchronous one. Each registered scene notes its name when it is built and creates one marked
 * object, and the fixture also notes each loaded event. Comparing those lists with the marker
 * count shows what was built, announced and destroyed. Loads are requested first and take effect
 * in a later step.
 */
#include <gtest/gtest.h>

#include "TestRuntime.h"

namespace {
struct Marker : engine::Component {
    // Static, because the count is read after the markers themselves are gone; SetUp resets it for
    // each test.
    inline static int destroyed = 0;
    void OnDestroy() override { ++destroyed; }
};

void RegisterScenes(engine::SceneManager& scenes, std::vector<std::string>& built) {
    for (std::string name : {"A", "B", "C"})
        scenes.Register(name, {[name, &built](engine::Scene& s) {
                                   built.push_back(name);
                                   s.CreateObject(name + "-object").AddComponent<Marker>();
                               },
                               {"x", "y", "z", "w", "v"}});
}
}  // namespace

class SceneLoading : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterScenes(t.runtime.GetScenes(), built);
        t.runtime.GetScenes().SceneLoaded.Subscribe([this](const std::string& n) { loaded.push_back(n); });
        Marker::destroyed = 0;
    }
    test::TestRuntime t;
    std::vector<std::string> built;
    std::vector<std::string> loaded;
};

TEST_F(SceneLoading, ReplacesAtTheEndOfTheFrameKeepingPersistentObjects) {
    auto& scenes = t.runtime.GetScenes();
    ASSERT_TRUE(scenes.LoadScene("A"));
    t.Step();
    engine::GameObject& kept = t.Create("kept");
    scenes.DontDestroyOnLoad(kept);
    engine::Ref<engine::GameObject> keptRef(&kept);
    EXPECT_FALSE(scenes.LoadScene("Nope"));
    ASSERT_TRUE(scenes.LoadScene("B"));
    EXPECT_FALSE(scenes.LoadScene("C")) << "a second load in the same frame is refused";
    t.Step();
    EXPECT_EQ(loaded, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(scenes.ActiveSceneName(), "B");
    // Only the marker of scene A has died; the one in B belongs to the new scene.
    EXPECT_EQ(Marker::destroyed, 1);
    EXPECT_TRUE(keptRef);
    EXPECT_NE(scenes.Find("B-object"), nullptr);
    EXPECT_EQ(scenes.Find("A-object"), nullptr);
}

TEST_F(SceneLoading, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    auto& scenes = t.runtime.GetScenes();
    auto load = scenes.LoadSceneAsync("C");
    ASSERT_TRUE(load);
    load->AllowSceneActivation(false);
    t.Step();
    EXPECT_GT(load->Progress(), 0.0f);
    EXPECT_LT(load->Progress(), 0.9f);
    t.Step(5);
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    // At 0.9 the build function hasn't run yet; building waits for activation.
    EXPECT_TRUE(built.empty());
    load->AllowSceneActivation(true);
    t.Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
    EXPECT_EQ(loaded, (std::vector<std::string>{"C"}));
    // The level clock restarts at activation, so the frames spent waiting don't count.
    EXPECT_NEAR(t.runtime.GetTime().TimeSinceLevelLoad(), 0.0, 1e-9);
}
