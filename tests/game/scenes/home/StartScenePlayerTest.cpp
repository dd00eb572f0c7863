/*
 * Drives the boy in the start room through touches, idle time, sounds and back presses, and checks
 * him by his public fields, his animator and the runtime's event trace. A fixture builds the room
 * afresh for each test and hands out raw pointers into it. Time moves only when a test steps the
 * runtime, so waits are chosen just short of or just past a limit. Trace checks count from the
 * last clear, so stale events must be dropped before the action under test.
 */
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "game/boot/SharedLayer.h"
#include "game/scenes/home/StartScene.h"
#include "game/scenes/home/StartSceneInput.h"
#include "game/scenes/home/StartScenePlayer.h"
#include "game/ui/dialogs/DialogBoxCreator.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/ui/gate/ParentalGate.h"
#include "game/ui/panels/PanelManager.h"
#include "game/FirstRunGift.h"

namespace {
/// The real room over the run's kept objects, settled and attentive.
class Room : public ::testing::Test {
protected:
    void SetUp() override {
        auto& scenes = t.runtime.GetScenes();
        StartScene::Register(scenes);
        // An empty scene, enough to give the first-visit test somewhere to go and come back from.
        scenes.Register("Brushing", {[](engine::Scene&) {}, {}});
        test::TakeTheFirstRunGift();
        // The kept objects have to stand before the room loads, since the tests reach the gate and
        // the panels through them.
        SharedLayer::Build(scenes.PersistentScene());
        scenes.LoadScene(StartScene::NAME);
        t.Step(3);
        boy = StartScenePlayer::Instance();
        // A fatal failure here keeps the test body from running, so the tests use both pointers
        // unchecked.
        ASSERT_NE(boy, nullptr);
        animator = boy->PlayerAnimator.Get();
        ASSERT_NE(animator, nullptr);
    }

    // Trigger names in the order they were traced, repeats included, so a comparison with a list
    // also proves that nothing else fired.
    std::vector<std::string> Triggers() const {
        std::vector<std::string> names;
        for (const auto& e : t.Events("anim_trigger")) names.push_back(e["trigger"]);
        return names;
    }
    void MakeDrowsy() {
        boy->Interactable(false);
        t.Step();
        // Cleared last, so whatever falling drowsy traced does not count against the touch that
        // follows.
        t.trace.clear();
    }

    test::TestRuntime t;
    // Borrowed from the loaded scene; after another scene load, ask Instance() again.
    StartScenePlayer* boy = nullptr;
    engine::Animator* animator = nullptr;
};
}  // namespace

TEST_F(Room, TouchWhileDrowsyWakesHimAndOnlyTheChairStillReacts) {
    MakeDrowsy();
    boy->OnHeadClicked();
    EXPECT_TRUE(boy->Interactable());
    EXPECT_TRUE(Triggers().empty()) << "waking up is all a drowsy head touch does";

    MakeDrowsy();
    boy->OnChairClicked();
    EXPECT_TRUE(boy->Interactable());
    EXPECT_EQ(Triggers(), (std::vector<std::string>{"Chair"}));

    t.trace.clear();
    boy->OnLeftLegClicked();
    EXPECT_EQ(Triggers(), (std::vector<std::string>{"LeftLeg"}));
    EXPECT_FLOAT_EQ(boy->uninteractableTimer, boy->maxUninteractableTime);
}

TEST_F(Room, IdleCountdownMakesHimDrowsyAndTheHelperHandFollowsTwoSecondsLater) {
    // Set before Interactable(true), which starts the countdown from this value; 1.05 s then just
    // outlasts it.
    boy->maxUninteractableTime = 1.0f;
    boy->Interactable(true);
    t.StepSeconds(1.05);
    EXPECT_FALSE(boy->Interactable());
    EXPECT_FALSE(boy->repeater->IsStarted());
    EXPECT_GT(boy->handDelay, 0.0f);
    t.StepSeconds(2.05);
    // -1 means no hand is pending; above zero it is still counting down.
    EXPECT_FLOAT_EQ(boy->handDelay, -1.0f);
}

TEST_F(Room, AMenuSoundKeepsTheRepeaterOffForItsLengthPlusTheDelay) {
    boy->maxDelayRepeater = 1.0f;
    t.StepSeconds(1.6);  // his greeting has played whole
    ASSERT_TRUE(boy->repeater->IsStarted());
    const auto menuSound = engine::AudioClip::Create("menu", 66150, 1, 44100);  // 1.5 s
    boy->DisableRepeaterTemporarily(menuSound.get(), 0.1f);
    EXPECT_FALSE(boy->repeater->IsStarted());
    // The pause is 66150 / 44100 + 0.1 = 1.6 s, so he is still silent at 1.55 s and repeating by
    // 1.65 s.
    t.StepSeconds(1.55);
    EXPECT_FALSE(boy->repeater->IsStarted());
    t.StepSeconds(0.1);
    EXPECT_TRUE(boy->repeater->IsStarted());
}

TEST_F(Room, APanelMakesHimDrowsyAFewTenthsLaterAtWork) {
    boy->SetForceUninteractable();
    // The delay falls between the two checks, at 0.25 s and 0.35 s.
    t.StepSeconds(0.25);
    EXPECT_TRUE(boy->Interactable());
    t.StepSeconds(0.1);
    EXPECT_FALSE(boy->Interactable());
    EXPECT_EQ(animator->CurrentStateName(), "Work");
}

TEST_F(Room, EyesReachTheFingerThenDriftBackAtHalfSpeed) {
    boy->lookResetSpeed = 2.0f;
    boy->OnScreenTouchDown({1280.0f, 360.0f, 0.0f}, nullptr);  // right edge: x = 1
    EXPECT_FLOAT_EQ(boy->destinationCoordinates.x, 1.0f);
    t.Step(15);  // 15 frames at 4 units/s reach 1
    EXPECT_NEAR(animator->GetFloat("MouseX"), 1.0f, 1e-4f);
    EXPECT_EQ(boy->destinationCoordinates, glm::vec2(0.0f));
    // 15 frames are a quarter second, at 2 units/s a move of 0.5; the tolerance is less than one
    // frame's move of about 0.033.
    t.Step(15);  // half the speed: half way back
    EXPECT_NEAR(animator->GetFloat("MouseX"), 0.5f, 0.02f);
    // The remaining 0.5 takes 15 frames; one more leaves room for the look to end.
    t.Step(16);
    EXPECT_NEAR(animator->GetFloat("MouseX"), 0.0f, 1e-4f);
    EXPECT_FALSE(animator->GetBool("IsLooking"));
}

TEST_F(Room, HelloOnlyOnTheFirstVisitOfARun) {
    boy->ActivateAnimator(true);
    EXPECT_TRUE(animator->GetBool("SayHello"));
    MySceneManager::Instance()->LoadScene("Brushing", ActivityType::MORNING, false);
    t.Step();
    MySceneManager::Instance()->LoadScene(StartScene::NAME, ActivityType::OTHERS, false);
    t.Step(2);
    StartScenePlayer* again = StartScenePlayer::Instance();
    ASSERT_NE(again, nullptr);
    again->ActivateAnimator(true);
    EXPECT_FALSE(again->PlayerAnimator->GetBool("SayHello"));
}

TEST_F(Room, BackKeyCancelsTheParentalGateBeforeAnythingElse) {
    auto* input = dynamic_cast<StartSceneInput*>(StartSceneInput::Instance());
    ASSERT_NE(input, nullptr);
    engine::GameObject* canvas = t.runtime.GetScenes().PersistentScene().Find("ParentalGateCanvas");
    ASSERT_NE(canvas, nullptr);
    ParentalGate* gate = canvas->GetComponent<ParentalGate>();
    ASSERT_NE(gate, nullptr);
    // Counts runs of the gated action, which must stay at zero because cancelling is not passing.
    int opened = 0;
    ASSERT_TRUE(gate->Ask(GateDestination::Quit(), [&] { ++opened; }));
    EXPECT_EQ(PanelManager::Instance()->GetLastPanel(), gate) << "the gate is on top while it asks";

    input->Execute();
    t.Step();
    EXPECT_FALSE(gate->IsOpen());
    EXPECT_EQ(t.Events("parental_gate").back()["result"], "closed");
    EXPECT_TRUE(t.Events("dialog_opened").empty()) << "the back key only closed the gate";
    EXPECT_EQ(PanelManager::Instance()->GetLastPanel(), nullptr);
    input->Execute();
    EXPECT_EQ(t.Events("dialog_opened").back()["headline"], "Dialog_QuittingGame");
    EXPECT_EQ(opened, 0);
}

TEST_F(Room, BackKeyClosesAPanelOrAsksAndASecondPressLeaves) {
    auto* input = dynamic_cast<StartSceneInput*>(StartSceneInput::Instance());
    ASSERT_NE(input, nullptr);
    DialogBox* other = DialogBoxCreator::Instance()->CreateNewDialogBox(PhraseBuilder("Dialog_TiredNeedEnergy"), PhraseBuilder("OK"), true, {});
    ASSERT_NE(other, nullptr);
    input->Execute();
    t.Step();
    EXPECT_EQ(t.Events("dialog_opened").size(), 1u) << "the open panel closes; no quit dialog yet";
    EXPECT_EQ(PanelManager::Instance()->GetLastPanel(), nullptr);

    input->Execute();
    // The first dialog is still in the trace, so the quit dialog is the second event.
    ASSERT_EQ(t.Events("dialog_opened").size(), 2u);
    EXPECT_EQ(t.Events("dialog_opened").back()["headline"], "Dialog_QuittingGame");
    input->Execute();
    // Leaving comes half a second after the press, so 0.6 s is enough to see it.
    t.StepSeconds(0.6);
    EXPECT_EQ(t.Events("quit_action").size(), 1u);
    EXPECT_EQ(t.Events("app_pause").size(), 1u) << "headless, leaving sends the game to the background";
}
