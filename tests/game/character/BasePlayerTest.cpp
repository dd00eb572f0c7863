/*
 * Drives a BasePlayer subclass through whole frames and checks how reported play reaches the
 * activity's progress, the coin events and the energy charged on leaving. The fixture provides
 * audio and music doubles, then creates the energy and activity components, before a test adds its
 * player. Reports come after Player(), whose single step binds the progress, and energy is read
 * after Leave(), which destroys the player and steps once more.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestRuntime.h"
#include "engine/ui/Image.h"
#include "game/character/BasePlayer.h"
#include "game/ui/flow/ActivitySceneInput.h"

namespace {

engine::EngineSetup Headless() {
    engine::EngineSetup setup;
    setup.headless = true;
    return setup;
}

// Passes itself as the template argument, so Instance() is typed for this class and can be
// compared with the player under test.
class TestScenePlayer : public BasePlayer<TestScenePlayer> {};

struct SceneAudioDouble : engine::Object, ISceneAudio {
    bool paused = false;
    bool IsPaused() const override { return paused; }
    void IsPaused(bool value) override { paused = value; }
};

struct MusicDouble : engine::Object, IMusic {
    // PlayBGM and PlayYoga append to this one list, so a test sees how many calls came and how
    // loud, but not which of the two was used.
    std::vector<float> volumes;
    void PlayBGM(float volume) override { volumes.push_back(volume); }
    void PlayYoga(float volume) override { volumes.push_back(volume); }
    void IsPaused(bool) override {}
};

struct BasePlayerFixture : ::testing::Test {
    test::TestRuntime rt{Headless()};
    SceneAudioDouble sceneAudio;
    MusicDouble music;
    // References into the doubles, so writing scenePaused in a test changes what IsPaused()
    // answers to the player.
    bool& scenePaused = sceneAudio.paused;
    std::vector<float>& musicVolumes = music.volumes;
    ActivityProgress* activity = nullptr;
    EnergyProgress* energy = nullptr;

    void SetUp() override {
        rt.runtime.Provide<ISceneAudio>(sceneAudio);
        rt.runtime.Provide<IMusic>(music);
        energy = &rt.Create("Energy").AddComponent<EnergyProgress>();
        // Named like the active scene, which is how a controller finds its activity.
        activity = &rt.Create(rt.runtime.GetScenes().ActiveSceneName()).AddComponent<ActivityProgress>();
    }

    // The count is set in the initialiser callback, before the first frame runs. The default of 0
    // means no count, where one animation fills the activity.
    TestScenePlayer& Player(int activitiesToComplete = 0) {
        auto& player = rt.Create("Boy").AddComponent<TestScenePlayer>(
            [&](TestScenePlayer& p) { p.ActivitiesToComplete = activitiesToComplete; });
        rt.Step();  // first frame binds the progress
        return player;
    }
    void Leave(TestScenePlayer& player) {
        rt.runtime.Destroy(player.Host());
        rt.Step();
    }
};

TEST_F(BasePlayerFixture, FirstFrameBindsTheSceneProgressBackKeyAndMusic) {
    engine::GameObject& statusObject = rt.Create("Status");
    engine::GameObject& statusButton = rt.Create("StatusButtonFace");
    // Starts hidden, so that finding it active afterwards proves the binding showed it.
    statusButton.SetActive(false);
    auto& status = statusObject.AddComponent<StatusButton>([&](StatusButton& s) { s.button = &statusButton; });
    TestScenePlayer& player = Player();
    EXPECT_EQ(TestScenePlayer::Instance(), &player);
    EXPECT_EQ(player.baseProgress.Get(), activity);
    EXPECT_EQ(status._refFillProgress.Get(), activity);
    EXPECT_TRUE(statusButton.ActiveSelf());
    EXPECT_NE(player.Host().GetComponent<ActivitySceneInput>(), nullptr);
    // Comparing the whole list also proves that music was started just once.
    EXPECT_EQ(musicVolumes, std::vector<float>{0.1f});
}

// From 0.9 a report of 0.3 has only 0.1 of room, so the progress stops at 1.0 while the session
// total still grows by the full 0.3.
TEST_F(BasePlayerFixture, ReportsAreClippedToWhatRemainsButCountedWhole) {
    activity->SetVal(0.9f);
    TestScenePlayer& player = Player();
    player.UpdateFillValue(0.3f, false);
    EXPECT_EQ(activity->GetVal(), 1.0f);
    EXPECT_FLOAT_EQ(player.activityFinishedThisSession, 0.3f);
    player.UpdateFillValue(0.3f, false);
    EXPECT_EQ(rt.Events("coins").size(), 1u) << "a full activity is not completed (and paid) again";
}

// Both values of the flag are tried, since neither the progress nor the session total may move
// during a pause.
TEST_F(BasePlayerFixture, ReportsWhileAPanelHasTheSoundPausedChangeNothing) {
    TestScenePlayer& player = Player();
    scenePaused = true;
    player.UpdateFillValue(0.4f, false);
    player.UpdateFillValue(0.4f, true);
    EXPECT_EQ(activity->GetVal(), 0.0f);
    EXPECT_EQ(player.activityFinishedThisSession, 0.0f);
}

// With a count of 4 one animation adds 1/4 = 0.25. With the count at 0 the next one reports a full
// share, clipped to 1.0.
TEST_F(BasePlayerFixture, CompletedAnimationsFillByTheirShare) {
    TestScenePlayer& quarter = Player(4);
    quarter.OnAnimationComplete();
    EXPECT_EQ(activity->GetVal(), 0.25f);
    quarter.ActivitiesToComplete = 0;
    quarter.OnAnimationComplete();
    EXPECT_EQ(activity->GetVal(), 1.0f) << "no count: the first animation fills the activity";
}

// The limit is strict: 0.5 reported leaves the energy at its reset value of 0.5, while 0.51 costs
// 0.2 and leaves 0.3.
TEST_F(BasePlayerFixture, LeavingAnEnergyActivityAfterMoreThanHalfCostsEnergy) {
    struct Case {
        const char* name;
        float reported;
        bool usesEnergy;
        float energyAfter;
    };
    const Case cases[] = {
        {"exactly half", 0.5f, true, 0.5f},
        {"just over half", 0.51f, true, 0.3f},
        {"no energy activity", 0.9f, false, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        energy->Reset();
        activity->Reset();
        // Only null or not matters to these cases, so the activity serves as its own marker.
        activity->energyActivity = c.usesEnergy ? activity : nullptr;
        TestScenePlayer& player = Player();
        // Reported in two pieces, as play does.
        player.UpdateFillValue(c.reported / 2.0f, false);
        player.UpdateFillValue(c.reported / 2.0f, true);
        Leave(player);
        EXPECT_FLOAT_EQ(energy->GetVal(), c.energyAfter);
    }
}

TEST_F(BasePlayerFixture, WithoutAProgressReportsAreDroppedAndTheStatusButtonHides) {
    // The lookup goes by the active scene's name, so renaming the host leaves the player with
    // nothing to bind.
    activity->Host().Name("SomewhereElse");
    engine::GameObject& face = rt.Create("Face");
    rt.Create("Status").AddComponent<StatusButton>([&](StatusButton& s) { s.button = &face; });
    TestScenePlayer& player = Player();
    EXPECT_FALSE(player.baseProgress);
    EXPECT_FALSE(face.ActiveSelf());
    player.UpdateFillValue(0.8f, false);
    EXPECT_EQ(player.GetRemainingValue(), 1.0f);
    EXPECT_EQ(player.activityFinishedThisSession, 0.0f);
    Leave(player);
    // The dropped 0.8 would have been over half, yet leaving costs nothing.
    EXPECT_EQ(energy->GetVal(), 0.5f);
}

// A single element is the smallest range to draw from, and repeating the draw gives an index past
// the end a chance to show.
TEST_F(BasePlayerFixture, RandomPickFromOneElementIsThatElement) {
    TestScenePlayer& player = Player();
    const std::vector<int> one{7};
    const std::vector<std::string> names{"Wave"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(player.PlayRandomAnimations(one), 7);
        EXPECT_EQ(player.PlayRandomAnimations(names), "Wave");
    }
}

}  // namespace
