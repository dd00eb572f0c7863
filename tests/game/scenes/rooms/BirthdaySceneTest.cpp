#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "game/boot/SharedLayer.h"
#include "game/progress/LevelProgress.h"
#include "game/scenes/birthday/BirthdayButton.h"
#include "game/scenes/birthday/BirthdayScene.h"
#include "game/scenes/birthday/BirthdaySceneInput.h"
#include "game/scenes/birthday/BirthdayScenePlayer.h"
#include "game/scenes/home/StartScene.h"
#include "game/scenes/rooms/SleepScene.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/ui/panels/PanelManager.h"

namespace {

/// The home screen with the kept layer, the player at `level`.
struct Party {
    explicit Party(int level) : t({.headless = true}, test::TestRuntime::DefaultOptions()) {
        auto& scenes = t.runtime.GetScenes();
        StartScene::Register(scenes);
        BirthdayScene::Register(scenes);
        SleepScene::Register(scenes);
        SharedLayer::Build(scenes.PersistentScene());
        LevelProgress::PlayerLevel(level);
        MySceneManager::Instance()->LoadScene(MySceneManager::HOME_SCENE, ActivityType::OTHERS, false);
        t.StepSeconds(2.0);
        button = scenes.PersistentScene().Find("SharedCanvases")->GetComponentInChildren<BirthdayButton>(true);
    }
    bool CakeShown() const { return button->button->ActiveSelf(); }
    void Load(const char* scene) {
        MySceneManager::Instance()->LoadScene(scene, ActivityType::OTHERS, false);
        t.StepSeconds(2.0);
    }

    test::TestRuntime t;
    BirthdayButton* button = nullptr;
};

// The cake shows on the home screen from level 10 only, and never in another scene.
TEST(Birthday, TheCakeButtonShowsAtHomeFromLevelTen) {
    for (const int level : {1, 9, 10, 12}) {
        SCOPED_TRACE(level);
        Party p(level);
        ASSERT_NE(p.button, nullptr);
        EXPECT_EQ(p.CakeShown(), level >= 10);
        p.Load(SleepScene::NAME);
        EXPECT_FALSE(p.CakeShown()) << "an activity";
    }
}

// The cake opens the party; tapping him makes him celebrate, again from the start when tapped
// during it, with the confetti; the back key goes home.
TEST(Birthday, TappedHeCelebratesAndTheBackKeyGoesHome) {
    Party p(10);
    p.button->OpenBirthdayScene();
    p.t.StepSeconds(2.0);
    ASSERT_EQ(p.t.runtime.GetScenes().ActiveSceneName(), BirthdayScene::NAME);
    // The first visit's gift, still up from home.
    while (PanelManager::Instance()->GetLastPanel()) PanelManager::Instance()->RemoveLastPanel();
    BirthdayScenePlayer* boy = BirthdayScenePlayer::Instance();
    ASSERT_NE(boy, nullptr);
    boy->OnBabyClick();
    p.t.StepSeconds(0.3);
    EXPECT_TRUE(boy->PlayerAnimator->IsName("Celebration"));
    const float first = boy->PlayerAnimator->NormalizedTime();
    boy->OnBabyClick();
    p.t.Step(2);
    EXPECT_LT(boy->PlayerAnimator->NormalizedTime(), first) << "started over";
    p.t.StepSeconds(0.6);
    EXPECT_TRUE(boy->ps->IsPlaying());
    p.t.StepSeconds(2.0);
    EXPECT_TRUE(boy->PlayerAnimator->IsName("Idle"));
    boy->Host().GetComponent<BirthdaySceneInput>()->Execute();
    p.t.StepSeconds(2.0);
    EXPECT_EQ(p.t.runtime.GetScenes().ActiveSceneName(), MySceneManager::HOME_SCENE);
    EXPECT_TRUE(p.CakeShown());
}

}  // namespace
