#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "TestRuntime.h"
#include "game/scenes/home/RoomFixture.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTestTools.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boot/GameSetup.h"
#include "game/scenes/home/StartScene.h"
#include "game/scenes/home/StartScenePlayer.h"
#include "game/ui/controls/HelperManager.h"
#include "game/ui/dialogs/DialogBox.h"
#include "game/ui/dialogs/DialogBoxCreator.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/ui/panels/PanelManager.h"
#include "game/world/WorldObject.h"
#include "game/FirstRunGift.h"

namespace {
constexpr int RATE = 44100;

/// The real room with a microphone the test speaks into, settled and attentive after his hello.
class HomeVisit : public ::testing::Test {
protected:
    void SetUp() override {
        audiotest::Headless(t.runtime).SetMicrophoneSignal(
            [this](std::int64_t g) { return g >= 0 && g < static_cast<std::int64_t>(mic.size()) ? mic[static_cast<std::size_t>(g)] : 0.0f; },
            RATE);
        test::OpenRoom(t);
        boy = StartScenePlayer::Instance();
        ASSERT_NE(boy, nullptr);
        animator = boy->PlayerAnimator.Get();
        boy->ActivateAnimator(true);
        t.StepSeconds(2.5);
        ASSERT_TRUE(boy->repeater->IsHearing()) << "the hello is over and he listens";
        t.trace.clear();
    }
    double Now() { return t.runtime.GetTime().TimeSinceStart(); }
    /// Speech-like sound into the microphone from game time `from`.
    void Speak(double from, double seconds) {
        const auto a = static_cast<std::size_t>(from * RATE), n = static_cast<std::size_t>(seconds * RATE);
        for (std::size_t g = a; g < a + n && g < mic.size(); ++g) mic[g] = (g / 40) % 2 ? 0.3f : -0.2f;
    }
    engine::GameObject& Part(const char* path) {
        engine::GameObject* part = boy->Host().FindChild(path);
        EXPECT_NE(part, nullptr) << path;
        return *part;
    }
    /// A tap on a part, the way the touch dispatch delivers it.
    void Tap(const char* path) { Part(path).GetComponent<WorldObject>()->OnClick(); }
    std::vector<std::string> Triggers() const {
        std::vector<std::string> names;
        for (const auto& e : t.Events("anim_trigger")) names.push_back(e["trigger"]);
        return names;
    }

    test::TestRuntime t;
    std::vector<float> mic = std::vector<float>(static_cast<std::size_t>(RATE * 130), 0.0f);
    StartScenePlayer* boy = nullptr;
    engine::Animator* animator = nullptr;
};
}  // namespace

// Every touchable part plays its own reaction; his own sound keeps the microphone shut (he must
// not repeat his giggle), and a second after the tap he listens again: a child who taps and
// then talks is heard.
TEST_F(HomeVisit, EachTouchReactsAndHeListensAgainSoonAfterHisSound) {
    const struct {
        const char* part;
        const char* trigger;
    } rows[] = {{"Body/Head", "Head"},         {"Body", "Chest"},         {"Body/ArmLeft", "LeftHand"},
                {"Body/ArmRight", "RightHand"}, {"Body/LegLeft", "LeftLeg"}, {"Body/LegRight", "RightLeg"},
                {"Chair", "Chair"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.part);
        t.trace.clear();
        const double tapAt = Now();
        Tap(row.part);
        EXPECT_EQ(Triggers(), std::vector<std::string>{row.trigger});
        const auto& clip = boy->PlayerSounds->Clip();
        ASSERT_TRUE(clip);
        const double soundEnds = tapAt + clip->Length();
        while (Now() < soundEnds) {
            ASSERT_FALSE(boy->repeater->IsHearing()) << "listening to his own sound at " << Now() - tapAt;
            t.Step();
        }
        // A short "hey" still keeps the microphone shut for the room's shortest pause.
        const double listensBy = std::max(soundEnds, tapAt + 0.5) + 0.55;
        while (Now() < listensBy) t.Step();
        EXPECT_TRUE(boy->repeater->IsHearing()) << "still deaf half a second after his sound";
        EXPECT_LE(Now() - tapAt, 1.2 + 0.55) << "his sound is too long to be heard back soon";
        // Talk at once: he hears it and says it back.
        Speak(Now(), 0.6);
        t.StepSeconds(1.5);
        EXPECT_EQ(t.Events("startListenEvent").size(), 1u);
        EXPECT_EQ(t.Events("startTalkingEvent").size(), 1u);
        t.StepSeconds(3.0);
    }
}

// His face goes with his sound: an ouch winces (a round "oh", then pressed lips) and never
// shows the smile; a giggle grins open-mouthed.
TEST_F(HomeVisit, HisOuchWincesAndHisGiggleGrins) {
    const struct {
        const char* part;
        std::set<std::string> faces;
        const char* opened;
    } rows[] = {{"Body/ArmLeft", {"art/boy/mouth_round.svg", "art/boy/mouth_wince.svg"}, "art/boy/mouth_round.svg"},
                {"Body/Head", {"art/boy/mouth_open.svg", "art/boy/mouth_closed.svg"}, "art/boy/mouth_open.svg"}};
    const engine::GameObject& open = Part("Body/Head/Mouth/MouthOpen");
    const engine::GameObject& closed = Part("Body/Head/Mouth/MouthClosed");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.part);
        Tap(row.part);
        t.Step(2);  // the reaction's first frame is the cross-fade's
        std::set<std::string> shown;
        for (int frame = 0; frame < 50; ++frame) {
            t.Step();
            const engine::GameObject& face = open.ActiveSelf() ? open : closed;
            shown.insert(face.GetComponent<engine::SpriteRenderer>()->sprite);
        }
        for (const std::string& face : shown) EXPECT_TRUE(row.faces.count(face)) << face;
        EXPECT_TRUE(shown.count(row.opened)) << "his mouth opens";
        t.StepSeconds(3.0);
    }
}

// Speech that starts 1.2 s after a tap, while his giggle's pause is still running, is recorded
// from its first sound.
TEST_F(HomeVisit, SpeechRightAfterATapIsHeardFromItsStart) {
    const double tapAt = Now();
    Tap("Body/Head");
    Speak(tapAt + 1.2, 0.8);
    t.StepSeconds(2.6);
    ASSERT_EQ(t.Events("startListenEvent").size(), 1u);
    EXPECT_NEAR(t.Events("startListenEvent")[0]["t"].get<double>(), tapAt + 1.2, 0.1);
    ASSERT_EQ(t.Events("startTalkingEvent").size(), 1u);
    EXPECT_NEAR(static_cast<double>(boy->repeater->Data().size()) / RATE, 0.8 + 0.5, 0.1) << "the whole sentence and the quiet that ends it";
}

// A child who talks 0.2 s after poking him talks over his own sound: once he listens again
// he hears that talk from its first sound, whichever take of whichever part he said.
TEST_F(HomeVisit, SpeechJustAfterAPokeIsHeardFromItsFirstSound) {
    const char* parts[] = {"Body/Head", "Body", "Body/ArmLeft", "Body/ArmRight", "Body/LegLeft", "Body/LegRight", "Chair"};
    for (const char* part : parts)
        for (int take = 0; take < 3; ++take) {
            SCOPED_TRACE(std::string(part) + " take " + std::to_string(take));
            t.trace.clear();
            const double tapAt = Now();
            Tap(part);
            const std::string said = boy->PlayerSounds->Clip()->Name();
            Speak(tapAt + 0.2, 1.2);
            t.StepSeconds(2.5);
            ASSERT_EQ(t.Events("startListenEvent").size(), 1u);
            ASSERT_EQ(t.Events("startTalkingEvent").size(), 1u);
            EXPECT_NEAR(static_cast<double>(boy->repeater->Data().size()) / RATE, 1.2 + 0.5, 0.05)
                << "after his " << said;
            t.StepSeconds(3.0);
        }
}

// After a dialog he works a moment, then sits back drowsy and looks it: half-shut eyes, the
// zzz, a yawn with his mouth open, soft snores, and the hand pointing at him. A tap wakes him.
TEST_F(HomeVisit, AfterADialogHeDozesOffVisiblyAndATapWakesHim) {
    DialogBox* dialog = DialogBoxCreator::Instance()->CreateNewDialogBox(PhraseBuilder("Dialog_QuittingGame"), PhraseBuilder("Dialog_LetsPlay"), true, {});
    ASSERT_NE(dialog, nullptr);
    t.StepSeconds(0.5);
    EXPECT_EQ(animator->CurrentStateName(), "Work");
    PanelManager::Instance()->RemoveLastPanel();
    t.StepSeconds(2.5);
    EXPECT_EQ(animator->CurrentStateTag(), "Drowsy") << "work is over";
    EXPECT_FALSE(boy->repeater->IsStarted());
    EXPECT_EQ(t.Events("helper_hand").size(), 1u);

    const engine::GameObject& lid = Part("Body/Head/EyeLeft/LidLeft");
    const engine::SpriteRenderer* zzz = t.runtime.GetScenes().Find("Zzz")->GetComponent<engine::SpriteRenderer>();
    bool mouthOpened = false;
    float lowestLid = 1.0f;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        t.Step();
        mouthOpened |= Part("Body/Head/Mouth/MouthOpen").ActiveSelf();
        if (animator->CurrentStateName() == "Drowsy") lowestLid = std::min(lowestLid, lid.transform.LocalScale().y);
        EXPECT_TRUE(zzz->Enabled());
    }
    EXPECT_TRUE(mouthOpened) << "the yawn opens his mouth";
    EXPECT_GT(lowestLid, 0.4f) << "eyes half shut, never wide open";
    EXPECT_LT(lowestLid, 0.7f) << "the pupils still show under the lids";
    std::vector<std::string> played;
    for (const auto& e : t.Events("sound_played")) played.push_back(e["clip"]);
    EXPECT_NE(std::find(played.begin(), played.end(), "yawn"), played.end());
    EXPECT_NE(std::find(played.begin(), played.end(), "snore"), played.end());

    const engine::RectTransform* hand = HelperManager::Instance()->HelperTransform();
    ASSERT_TRUE(hand && hand->Host().ActiveInHierarchy()) << "the hand points at him while he dozes";
    Tap("Body/Head");
    EXPECT_TRUE(boy->Interactable());
    EXPECT_FALSE(hand->Host().ActiveInHierarchy()) << "waking sends the hand away";
    t.StepSeconds(0.6);
    EXPECT_EQ(animator->CurrentStateTag(), "Idle");
    EXPECT_FALSE(zzz->Enabled());
}

// On the first arrival the start-up flow wakes him before his first frame: his hello still
// plays to its end before the microphone opens (the first frame used to cut it short).
TEST(HomeArrival, TheGreetingPlaysWhole) {
    test::TestRuntime t;
    test::TakeTheFirstRunGift();
    game::InstallGame(t.runtime, {});
    StartScenePlayer* boy = nullptr;
    for (int frame = 0; frame < 240 && !boy; ++frame) {
        t.Step();
        boy = StartScenePlayer::Instance();
    }
    ASSERT_NE(boy, nullptr);
    ASSERT_EQ(t.Events("sound_played").size(), 1u);
    ASSERT_EQ(t.Events("sound_played")[0]["clip"], "hello");
    const double helloEnds = t.Events("sound_played")[0]["t"].get<double>() + boy->helloClip->Length();
    while (t.runtime.GetTime().TimeSinceStart() < helloEnds - 0.02) {
        ASSERT_TRUE(boy->PlayerSounds->IsPlaying()) << "cut at " << t.runtime.GetTime().TimeSinceStart();
        ASSERT_EQ(boy->PlayerSounds->Clip(), boy->helloClip);
        t.Step();
    }
    t.StepSeconds(1.0);
    EXPECT_TRUE(boy->repeater->IsStarted()) << "and then he listens";
}

// A child who thanks him as the first-run gift closes is heard: he listens within half a
// second of the dialog closing, through the coins' clinks, and from the child's first sound.
TEST(HomeArrival, AChildWhoSpeaksAsTheGiftClosesIsHeard) {
    test::TestRuntime t;
    std::vector<float> mic(static_cast<std::size_t>(RATE * 20), 0.0f);
    audiotest::Headless(t.runtime).SetMicrophoneSignal(
        [&mic](std::int64_t g) { return g >= 0 && g < static_cast<std::int64_t>(mic.size()) ? mic[static_cast<std::size_t>(g)] : 0.0f; }, RATE);
    game::InstallGame(t.runtime, {});
    DialogBox* gift = nullptr;
    for (int frame = 0; frame < 240 && !gift; ++frame) {
        t.Step();
        if (PanelManager* panels = PanelManager::Instance()) gift = dynamic_cast<DialogBox*>(panels->GetLastPanel());
    }
    ASSERT_NE(gift, nullptr);
    ASSERT_EQ(gift->headlineText->key, "Dialog_InitialCoinsGiveaway");
    t.StepSeconds(1.0);
    StartScenePlayer* boy = StartScenePlayer::Instance();
    ASSERT_NE(boy, nullptr);
    const double closedAt = t.runtime.GetTime().TimeSinceStart();
    gift->Button1->Click();
    const auto speechFrom = static_cast<std::size_t>((closedAt + 0.1) * RATE), speechLength = static_cast<std::size_t>(1.2 * RATE);
    for (std::size_t g = speechFrom; g < speechFrom + speechLength; ++g) mic[g] = (g / 40) % 2 ? 0.3f : -0.2f;
    while (t.runtime.GetTime().TimeSinceStart() < closedAt + 0.5 && !boy->repeater->IsHearing()) t.Step();
    EXPECT_TRUE(boy->repeater->IsHearing()) << "still deaf half a second after the gift closed";
    t.StepSeconds(2.0);
    ASSERT_EQ(t.Events("startListenEvent").size(), 1u);
    EXPECT_LE(t.Events("startListenEvent")[0]["t"].get<double>(), closedAt + 0.5);
    ASSERT_EQ(t.Events("startTalkingEvent").size(), 1u);
    EXPECT_NEAR(static_cast<double>(boy->repeater->Data().size()) / RATE, 1.2 + 0.5, 0.05) << "from the child's first sound";
}
