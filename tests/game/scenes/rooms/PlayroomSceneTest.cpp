#include <gtest/gtest.h>

#include <set>
#include <string>

#include "TestRuntime.h"
#include "engine/storage/WalletStore.h"
#include "game/boot/SharedLayer.h"
#include "game/character/BasePlayer.h"
#include "game/economy/showcase/VirtualItemShowcase.h"
#include "game/scenes/home/StartScene.h"
#include "game/scenes/rooms/PlayroomScene.h"
#include "game/scenes/rooms/PlayroomScenePlayer.h"
#include "game/ui/controls/HelperManager.h"
#include "game/ui/dialogs/DialogBox.h"
#include "game/ui/panels/PanelManager.h"

namespace {

/// The real playroom with the kept layer the boot would have built; the child owns the ball.
struct Playroom {
    Playroom() : t({.headless = true}, test::TestRuntime::DefaultOptions()) {
        auto& scenes = t.runtime.GetScenes();
        StartScene::Register(scenes);
        PlayroomScene::Register(scenes);
        SharedLayer::Build(scenes.PersistentScene());
        t.Step(1);
        engine::WalletStore::For(t.runtime).AddItem("Ball", 1);
        scenes.LoadScene(PlayroomScene::NAME);
        t.Step(2);
        boy = PlayroomScenePlayer::Instance();
        showcase = VirtualItemShowcase::Instance();
    }
    float Played() { return FindActivityProgress(t.runtime, PlayroomScene::NAME)->GetVal(); }
    bool Creaking() const { return boy->swingBG->IsPlaying(); }
    /// Browses the shop's toys to the `index`th (0 the swing, 1 the blocks, 2 the ball, 3 the puzzle).
    void Browse(int index) {
        showcase->index = index - 1;
        showcase->ShowNextVariation();
        t.Step();
    }
    bool HandShown() const {
        const engine::RectTransform* hand = HelperManager::Instance()->HelperTransform();
        return hand && hand->Host().ActiveSelf();
    }

    test::TestRuntime t;
    PlayroomScenePlayer* boy = nullptr;
    VirtualItemShowcase* showcase = nullptr;
};

// The shop opens on the toys with the swing ready; he swings when asked, the swing creaks
// only while he swings, and each play (4 s) fills a third of the bar.
TEST(Playroom, TheSwingCreaksOnlyWhileHeSwings) {
    Playroom p;
    ASSERT_NE(p.boy, nullptr);
    ASSERT_EQ(p.boy->SelectedObj(), p.boy->swingObj.Get());
    EXPECT_TRUE(p.boy->PlayerAnimator->IsName("Swing"));
    p.t.StepSeconds(1.0);
    EXPECT_FALSE(p.Creaking());
    p.boy->PlaySelectedActivity();
    p.t.StepSeconds(1.0);
    EXPECT_TRUE(p.boy->InActivityState());
    EXPECT_TRUE(p.Creaking());
    p.t.StepSeconds(3.8);
    EXPECT_FALSE(p.boy->InActivityState()) << "one swing, then ready again";
    EXPECT_FALSE(p.Creaking());
    EXPECT_FLOAT_EQ(p.Played(), 0.3f) << "a third, in steps of a tenth";

    p.Browse(2);
    ASSERT_EQ(p.boy->SelectedObj()->PurchasedID(), "Ball");
    p.boy->PlaySelectedActivity();
    p.t.StepSeconds(1.0);
    EXPECT_TRUE(p.boy->InActivityState());
    EXPECT_FALSE(p.Creaking()) << "the ball makes no creak";
    p.t.StepSeconds(6.0);
    p.boy->PlaySelectedActivity();
    p.t.StepSeconds(4.0);
    EXPECT_NEAR(p.Played(), 1.0f, 0.02f);
}

// A toy not owned yet is offered for coins when he is asked to play with it; he does not play.
TEST(Playroom, AToyNotOwnedIsOfferedInsteadOfPlayed) {
    Playroom p;
    p.Browse(3);
    ASSERT_EQ(p.boy->SelectedObj()->PurchasedID(), "Puzzle");
    p.boy->PlaySelectedActivity();
    p.t.Step(5);
    auto* ask = dynamic_cast<DialogBox*>(PanelManager::Instance()->GetLastPanel());
    ASSERT_NE(ask, nullptr);
    p.t.StepSeconds(1.0);
    EXPECT_FALSE(p.boy->InActivityState());
}

// The hand points at the toy a second after it is set, and goes once he plays.
TEST(Playroom, TheHandPointsAtTheToyUntilHePlays) {
    Playroom p;
    p.t.StepSeconds(1.2);
    EXPECT_TRUE(p.HandShown());
    p.boy->PlaySelectedActivity();
    p.t.StepSeconds(1.0);
    EXPECT_FALSE(p.HandShown());
}

}  // namespace

namespace {

// The ball is played two ways, picked at random while he stands ready: bounced or kicked.
TEST(Playroom, TheBallIsBouncedOrKickedAtRandom) {
    Playroom p;
    p.Browse(2);
    std::set<std::string> ways;
    for (int round = 0; round < 10; ++round) {
        p.t.StepSeconds(2.1);
        p.boy->PlaySelectedActivity();
        p.t.StepSeconds(0.5);
        ASSERT_TRUE(p.boy->InActivityState());
        ways.insert(p.boy->PlayerAnimator->CurrentStateName());
        p.t.StepSeconds(4.0);
    }
    EXPECT_EQ(ways, (std::set<std::string>{"BallKick", "BallPlay"}));
}

}  // namespace
