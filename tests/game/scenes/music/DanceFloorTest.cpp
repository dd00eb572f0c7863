#include <gtest/gtest.h>

#include "RoomItems.h"
#include "TestRuntime.h"
#include "engine/storage/WalletStore.h"
#include "game/boot/SharedLayer.h"
#include "game/economy/showcase/VirtualItemShowcase.h"
#include "game/foundation/EnergyProgress.h"
#include "game/foundation/FillProgress.h"
#include "game/foundation/providers/IActivitiesPanel.h"
#include "game/scenes/common/PerformedItem.h"
#include "game/scenes/home/StartScene.h"
#include "game/scenes/music/DanceScene.h"
#include "game/scenes/music/DanceScenePlayer.h"
#include "game/scenes/music/MusicScene.h"
#include "game/scenes/school/SchoolScene.h"
#include "game/character/BGMAudioPlayer.h"
#include "engine/audio/AudioSource.h"

namespace {

struct DanceFloor {
    DanceFloor() : t({.headless = true}, test::TestRuntime::DefaultOptions(), {1280, 720}) {
        auto& scenes = t.runtime.GetScenes();
        StartScene::Register(scenes);
        DanceScene::Register(scenes);
        SharedLayer::Build(scenes.PersistentScene());
        t.Step(1);
        engine::WalletStore::For(t.runtime).AddItem("RobotDance");
        scenes.LoadScene(DanceScene::NAME);
        Step(3);
        boy = DanceScenePlayer::Instance();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) t.runtime.Frame(1.0 / 60.0);
    }
    PerformedItem* Dance(const std::string& id) { return test::ShopItem<PerformedItem>(t.Scene(), id); }
    void Start(const std::string& id) {
        boy->SetActivity(Dance(id));
        boy->PlaySelectedActivity();
        Step(2);
    }
    FillProgress* Progress() { return t.runtime.Get<IActivitiesPanel>()->GetActivityProgress(DanceScene::NAME); }
    engine::Animator& Anim() { return *boy->PlayerAnimator.Get(); }

    test::TestRuntime t;
    DanceScenePlayer* boy = nullptr;
};

// A dance started plays whole with its tune; started again while it runs it is not restarted;
// another dance takes over at once, with its own tune.
TEST(DanceFloor, ADanceStartedRunsWholeAndAnotherTakesOver) {
    DanceFloor d;
    ASSERT_NE(d.boy, nullptr);
    d.Start("HappyDance");
    EXPECT_EQ(d.Anim().CurrentStateName(), "HappyDance");
    EXPECT_EQ(d.boy->PlayerSounds->Clip()->Name(), "dance_happy");
    d.Step(60);
    const float at = d.Anim().NormalizedTime();
    d.Start("HappyDance");
    EXPECT_GT(d.Anim().NormalizedTime(), at) << "not restarted";
    EXPECT_EQ(d.t.Events("anim_trigger").size(), 1u);
    d.Start("RobotDance");
    EXPECT_EQ(d.Anim().CurrentStateName(), "RobotDance");
    EXPECT_EQ(d.boy->PlayerSounds->Clip()->Name(), "dance_robot");
}

// Each whole dance fills a third of the bar; the third pays the activity's coins.
TEST(DanceFloor, ThreeWholeDancesFillTheBar) {
    DanceFloor d;
    const int coins = engine::WalletStore::For(d.t.runtime).Balance();
    for (int dance = 1; dance <= 3; ++dance) {
        d.Start("HappyDance");
        d.Step(60 * 9);
        EXPECT_EQ(d.Anim().CurrentStateName(), "Idle") << "over";
        EXPECT_NEAR(d.Progress()->GetVal(), dance / 3.0f, 1e-4f);
    }
    EXPECT_EQ(engine::WalletStore::For(d.t.runtime).Balance(), coins + 25);
}

// A dance not owned is offered for coins, not danced; one of another shelf is ignored.
TEST(DanceFloor, ADanceNotOwnedIsOfferedAndAStrangerIgnored) {
    DanceFloor d;
    d.Start("SpinDance");
    EXPECT_EQ(d.Anim().CurrentStateName(), "Idle");
    EXPECT_EQ(d.t.Events("anim_trigger").size(), 0u);
    PerformedItem& stranger = d.t.Create("Elsewhere").AddComponent<PerformedItem>([](PerformedItem& p) { p.Name = "HappyDance"; });
    d.boy->SetActivity(&stranger);
    d.boy->PlaySelectedActivity();
    d.Step(2);
    EXPECT_EQ(d.Anim().CurrentStateName(), "Idle");
}

// A touch turns his eyes toward it at twice the reset speed; lifting the finger stops the look
// at once.
TEST(DanceFloor, HisEyesFollowTheFingerWhileHeDances) {
    DanceFloor d;
    d.Start("HappyDance");
    d.boy->OnScreenTouchDown({1280, 360, 0}, nullptr);
    d.Step();
    EXPECT_TRUE(d.Anim().GetBool("IsLooking"));
    EXPECT_NEAR(d.Anim().GetFloat("MouseX"), 2.0f * d.boy->lookResetSpeed / 60.0f, 1e-4f);
    d.boy->OnScreenTouchUp({1280, 360, 0});
    EXPECT_FALSE(d.Anim().GetBool("IsLooking"));
    EXPECT_EQ(d.Anim().CurrentStateName(), "HappyDance") << "dancing on";
}

// Leaving after more than half a bar of dancing costs energy, as every energy activity does.
TEST(DanceFloor, LeavingAfterTwoDancesCostsEnergy) {
    DanceFloor d;
    const float before = EnergyProgress::Instance()->GetVal();
    for (int dance = 0; dance < 2; ++dance) {
        d.Start("HappyDance");
        d.Step(60 * 9);
    }
    d.t.runtime.GetScenes().LoadScene(StartScene::NAME);
    d.Step(3);
    EXPECT_NEAR(EnergyProgress::Instance()->GetVal(), before - 0.2f, 1e-4f);
}

}  // namespace

namespace {

engine::AudioSource* GeneralMusic(test::TestRuntime& t) {
    for (const auto& o : t.runtime.GetScenes().PersistentScene().Objects())
        if (auto* bgm = o->GetComponentInChildren<BGMAudioPlayer>(true)) return bgm->Host().GetComponent<engine::AudioSource>();
    return nullptr;
}

// The general music is silent in the rooms that play their own (the music room, the dance floor)
// and comes back in the next room; the classrooms keep it under their words.
TEST(RoomsWithTheirOwnMusic, SilenceTheGeneralMusicUntilTheNextRoom) {
    DanceFloor d;
    auto& scenes = d.t.runtime.GetScenes();
    MusicScene::Register(scenes);
    SchoolScene::RegisterRhyme(scenes);
    struct Row {
        const char* scene;
        bool music;
    };
    for (const Row row : {Row{SchoolScene::RHYME, true}, Row{MusicScene::NAME, false}, Row{SchoolScene::RHYME, true},
                          Row{DanceScene::NAME, false}, Row{SchoolScene::RHYME, true}}) {
        SCOPED_TRACE(row.scene);
        scenes.LoadScene(row.scene);
        d.Step(3);
        engine::AudioSource* music = GeneralMusic(d.t);
        ASSERT_NE(music, nullptr);
        EXPECT_EQ(music->IsPlaying() && music->Volume() > 0.0f && !music->Mute(), row.music);
    }
}

}  // namespace
