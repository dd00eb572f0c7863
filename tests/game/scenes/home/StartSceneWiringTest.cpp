#include <gtest/gtest.h>

#include <optional>

#include "TestRuntime.h"
#include "game/scenes/home/RoomFixture.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "game/character/MenuAudioPlayer.h"
#include "game/scenes/home/StartScene.h"
#include "game/scenes/home/StartSceneInput.h"
#include "game/scenes/home/StartScenePlayer.h"
#include "game/ui/controls/HelperManager.h"
#include "game/ui/dialogs/DialogBox.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/world/PlayerInput.h"

namespace {
/// The real room, its repeater, input and menu sounds wired as in the game, settled and
/// attentive after his hello.
class Wiring : public ::testing::Test {
protected:
    void SetUp() override {
        test::OpenRoom(t);
        MySceneManager::StartScene().Raise();
        boy = StartScenePlayer::Instance();
        ASSERT_NE(boy, nullptr);
        animator = boy->PlayerAnimator.Get();
        t.StepSeconds(2.0);
        ASSERT_TRUE(boy->repeater->IsStarted());
        t.trace.clear();
    }
    void MakeDrowsy() {
        boy->Interactable(false);
        t.Step();
        t.trace.clear();
    }
    bool HandShown() const { return !t.Events("helper_hand").empty(); }
    /// The hand as the child sees it: on screen or not.
    static bool HandOnScreen() {
        const engine::RectTransform* hand = HelperManager::Instance()->HelperTransform();
        return hand && hand->Host().ActiveInHierarchy();
    }

    test::TestRuntime t;
    StartScenePlayer* boy = nullptr;
    engine::Animator* animator = nullptr;
};
}  // namespace

// What each repeater event does to him: the listening and talking poses, pending touch
// reactions, the mouth (lip-sync on or off) and the idle countdown.
TEST_F(Wiring, EachRepeaterEventSetsHisPosesMouthAndCountdown) {
    struct Row {
        const char* event;
        void (*raise)(VoiceRepeater&);
        std::optional<bool> listening, talking, mouth;
        bool dropsReactions;
    };
    const Row rows[] = {
        {"startListenEvent", [](VoiceRepeater& r) { r.startListenEvent.Raise(); }, true, false, std::nullopt, true},
        {"listening", [](VoiceRepeater& r) { r.listening.Raise(); }, std::nullopt, std::nullopt, std::nullopt, false},
        {"startTalkingEvent", [](VoiceRepeater& r) { r.startTalkingEvent.Raise(); }, false, true, true, true},
        {"endTalkingEvent", [](VoiceRepeater& r) { r.endTalkingEvent.Raise(); }, false, false, false, true},
        {"talkingEvent", [](VoiceRepeater& r) { r.talkingEvent.Raise(0.4f); }, std::nullopt, std::nullopt, std::nullopt, false},
        {"talkingLevelMuteEvent", [](VoiceRepeater& r) { r.talkingLevelMuteEvent.Raise(-1.0f); }, std::nullopt, std::nullopt, std::nullopt, false},
    };
    for (const Row& row : rows) {
        for (const bool before : {false, true}) {
            SCOPED_TRACE(std::string(row.event) + (before ? " after true" : " after false"));
            animator->SetBool("IsListening", before);
            animator->SetBool("IsTalking", before);
            boy->talkControl->Enabled(before);
            animator->SetTrigger("RightHand");
            boy->uninteractableTimer = 0.25f;
            row.raise(*boy->repeater);
            EXPECT_EQ(animator->GetBool("IsListening"), row.listening.value_or(before));
            EXPECT_EQ(animator->GetBool("IsTalking"), row.talking.value_or(before));
            EXPECT_EQ(boy->talkControl->Enabled(), row.mouth.value_or(before));
            EXPECT_FLOAT_EQ(boy->uninteractableTimer, boy->maxUninteractableTime) << "the countdown starts again";
            animator->ResetTrigger("Head");  // any reset clears all seven, so look at a stranger
            t.Step();
            const bool reacted = animator->CurrentStateName() == "RightHand";
            EXPECT_EQ(reacted, !row.dropsReactions);
            boy->ResetAllTriggers();
            t.StepSeconds(1.6);
        }
    }
}

// A menu sound keeps the repeater off for its length plus a tenth, or for the shortest pause
// when the sound is missing; nothing while he dozes.
TEST_F(Wiring, MenuSoundsPauseTheRepeaterEvenWithoutAClip) {
    MenuAudioPlayer* menu = MenuAudioPlayer::Instance();
    ASSERT_NE(menu, nullptr);
    const struct {
        const char* name;
        std::shared_ptr<engine::AudioClip> clip;
        double off;
    } rows[] = {
        {"long sound", engine::AudioClip::Create("long", 66150, 1, 44100), 1.5 + 0.1},
        {"no sound", nullptr, boy->maxDelayRepeater},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        menu->PlayAudio(row.clip, 0.0f);
        EXPECT_FALSE(boy->repeater->IsStarted());
        t.StepSeconds(row.off - 0.05);
        EXPECT_FALSE(boy->repeater->IsStarted());
        t.StepSeconds(0.1);
        EXPECT_TRUE(boy->repeater->IsStarted());
    }
}

// Frozen, he does nothing by himself: no countdown runs out, no look, no hand; thawed, he
// is attentive again.
TEST_F(Wiring, AFrozenBoyKeepsStillAndHisCountdownsWait) {
    boy->ActivateAnimator(false);
    const float idle = boy->uninteractableTimer;
    t.StepSeconds(boy->maxUninteractableTime + 5.0);
    EXPECT_FLOAT_EQ(boy->uninteractableTimer, idle);
    EXPECT_TRUE(boy->Interactable());
    EXPECT_FALSE(HandShown());
    boy->ActivateAnimator(true);
    EXPECT_TRUE(animator->Enabled());
    t.StepSeconds(boy->maxUninteractableTime + 0.1);
    EXPECT_FALSE(boy->Interactable()) << "the countdown runs again";
}

// Drowsy, a finger on the screen does not catch his eye (only a touch on him wakes him), the
// hand comes two seconds later and waking sends it away.
TEST_F(Wiring, DrowsyHeIgnoresTheFingerAndWakingSendsTheHandAway) {
    MakeDrowsy();
    PlayerInput::Instance()->ScreenTouchDown.Raise({1280.0f, 360.0f, 0.0f}, nullptr);
    EXPECT_FALSE(animator->GetBool("IsLooking"));
    EXPECT_EQ(boy->destinationCoordinates, glm::vec2(0.0f));
    EXPECT_FLOAT_EQ(boy->uninteractableTimer, -1.0f);
    t.StepSeconds(2.05);
    ASSERT_TRUE(HandShown());
    ASSERT_TRUE(HandOnScreen());
    boy->OnLeftLegClicked();
    EXPECT_TRUE(boy->Interactable());
    EXPECT_FALSE(HandOnScreen()) << "awake, nothing points at him any more";
    t.StepSeconds(StartScenePlayer::HAND_DELAY + 0.1);
    EXPECT_FALSE(HandOnScreen()) << "and the hand does not come back while he is awake";
    PlayerInput::Instance()->ScreenTouchDown.Raise({1280.0f, 360.0f, 0.0f}, nullptr);
    EXPECT_TRUE(animator->GetBool("IsLooking")) << "awake, the finger leads his eyes again";
}

// The quit dialog's buttons: "Let's play" stays and clears the quitting state (so a later back
// press asks again), "I'll come back" leaves half a second later.
TEST_F(Wiring, QuitDialogButtonsStayOrLeave) {
    auto* input = dynamic_cast<StartSceneInput*>(StartSceneInput::Instance());
    ASSERT_NE(input, nullptr);
    input->Execute();
    ASSERT_NE(input->Quit()->QuitDialog(), nullptr);
    input->Quit()->QuitDialog()->Button1->Click();
    EXPECT_FALSE(input->Quit()->IsQuitting());
    t.StepSeconds(1.0);
    EXPECT_TRUE(t.Events("quit_action").empty());

    input->Execute();
    ASSERT_EQ(t.Events("dialog_opened").size(), 2u) << "asked again";
    input->Quit()->QuitDialog()->Button2->Click();
    t.StepSeconds(0.45);
    EXPECT_TRUE(t.Events("quit_action").empty());
    t.StepSeconds(0.1);
    EXPECT_EQ(t.Events("quit_action").size(), 1u);
}
