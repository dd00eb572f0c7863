/*
 * Builds the shared UI controls in a headless runtime and checks what they show or send out: fill
 * amounts, active flags, sprites, pause calls, opened addresses and the place of the helper hand.
 * ControlsFixture supplies the runtime and one canvas object; the status and helper fixtures add
 * their control to it through member initialisers, so declaration order matters there. Controls
 * get their references inside the AddComponent callbacks. A test then calls a control or raises a
 * scene event, steps time where an animation has to run, and reads the state back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "TestRuntime.h"
#include "engine/services/RecordingAddressOpener.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/ActivityProgress.h"
#include "game/foundation/providers/IMenuAudio.h"
#include "game/foundation/providers/IMusic.h"
#include "game/ui/controls/GameButton.h"
#include "game/ui/controls/HelperHandTap.h"
#include "game/ui/controls/HelperManager.h"
#include "game/ui/controls/InfoPanel.h"
#include "game/ui/controls/MuteButton.h"
#include "game/ui/controls/SettingButtons.h"
#include "game/ui/controls/StatusButton.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/ui/gate/ParentalGate.h"
#include "game/ui/gate/ParentalGateView.h"
#include "game/GateAnswer.h"

namespace {

engine::EngineSetup Headless() {
    engine::EngineSetup setup;
    setup.headless = true;
    return setup;
}

// rt has to stay declared before canvas, which is created from it. Derived fixtures use both in
// their own initialisers, which run after these.
struct ControlsFixture : ::testing::Test {
    test::TestRuntime rt{Headless()};
    engine::GameObject& canvas = rt.Create("SharedLayer");

    // gtest calls this after the whole fixture is constructed, so the elements a derived fixture
    // creates in its initialisers exist before the Canvas component is added.
    void SetUp() override { canvas.AddComponent<engine::Canvas>(); }

    // Elements differ on screen only by offset. Those left at the default lie on top of each
    // other, which does no harm in tests that read only flags, sprites or fills.
    engine::GameObject& Element(const char* name, glm::vec2 offset = {0, 0}) {
        engine::GameObject& o = canvas.CreateChild(name);
        o.AddComponent<engine::RectTransform>([&](engine::RectTransform& r) { r.Place({0.5f, 0.5f}, {80, 80}, offset); });
        return o;
    }
};

TEST_F(ControlsFixture, LevelButtonCapsTheShownLevelAtThirty) {
    engine::GameObject& face = Element("Level");
    auto& text = face.AddComponent<engine::Text>();
    auto& picture = face.AddComponent<engine::Image>();
    auto& level = face.AddComponent<GameButton>([&](GameButton& g) {
        g.playerLevelText = &text;
        g.image = &picture;
    });
    struct Case {
        int level;
        const char* text;
        float fill;
    };
    // The fill is the level out of thirty: 3 gives 3 / 30 = 0.1 and 30 gives 1.0. Level 31 would
    // give about 1.03 and the text "31" without the cap, so it must look exactly like level 30.
    for (const Case& c : {Case{3, "3", 0.1f}, Case{30, "30", 1.0f}, Case{31, "30", 1.0f}}) {
        level.OnLevelUp(c.level, true);
        EXPECT_EQ(text.GetText(), c.text);
        EXPECT_FLOAT_EQ(picture.FillAmount(), c.fill);
    }
}

// The members build on one another: face carries the fill and the heart's object, and the status
// callback takes the addresses of all three, so status must come after them. The activity is
// created but not attached; each test attaches what it wants followed.
struct StatusFixture : ControlsFixture {
    engine::GameObject& face = Element("StatusFace");
    engine::Image& fill = face.AddComponent<engine::Image>();
    engine::GameObject& heartObject = face.CreateChild("Heart");
    engine::Image& heart = heartObject.AddComponent<engine::Image>();
    StatusButton& status = rt.Create("Status").AddComponent<StatusButton>([&](StatusButton& s) {
        s.fillImage = &fill;
        s.heart = &heart;
        s.button = &face;
    });
    ActivityProgress& activity = rt.Create("Brushing").AddComponent<ActivityProgress>();
};

TEST_F(StatusFixture, TwoChangesWithinASecondFillTwiceButBeatTheHeartOnce) {
    status.AttachActivity(&activity);
    rt.Step();
    activity.UpdateVal(0.2f);
    EXPECT_TRUE(status.animInProgress);
    rt.StepSeconds(0.5);
    // UpdateVal adds to the value instead of replacing it, so 0.2 and 0.2 make 0.4. The fill is
    // read without a step in between, so it has to change within the call, even while the heart is
    // still beating.
    activity.UpdateVal(0.2f);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.4f);
    // Had the second change restarted the beat, it would still run at 1.1 s.
    rt.StepSeconds(0.6);
    EXPECT_FALSE(status.animInProgress);
    EXPECT_FALSE(engine::Tween::IsTweening(heartObject));
    // The comparison is exact, so the beat must end by restoring the scale to one and not merely
    // come close to it; otherwise small errors could add up over many beats.
    EXPECT_EQ(heartObject.transform.LocalScale(), glm::vec3{1.0f});
    activity.UpdateVal(0.1f);
    EXPECT_TRUE(status.animInProgress) << "a later change beats again";
}

TEST_F(StatusFixture, FollowsOnlyTheLastAttachedValueAndHidesWithoutOne) {
    ActivityProgress& other = rt.Create("Bathing").AddComponent<ActivityProgress>();
    status.AttachActivity(&activity);
    status.AttachActivity(&other);
    // This raises the value that was attached first. The fill must stay at 0, the value of the
    // second activity, which shows that attaching a new one drops the old one.
    activity.UpdateVal(0.7f);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.0f) << "the old value is no longer followed";
    other.UpdateVal(0.3f);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.3f);
    // Attaching null is a valid call that means there is nothing to show. It hides the face, the
    // object given as button, and not the object that carries StatusButton.
    status.AttachActivity(nullptr);
    EXPECT_FALSE(face.ActiveSelf());
}

TEST_F(ControlsFixture, SceneEventsSwitchTheButtonGroups) {
    engine::GameObject& home = Element("HomeButtons");
    engine::GameObject& activity = Element("ActivityButtons");
    engine::GameObject& statusFace = Element("StatusFace");
    canvas.AddComponent<SettingButtons>([&](SettingButtons& s) {
        s.startSceneBtns = &home;
        s.activitySceneBtns = &activity;
    });
    // Only button is set here, while fillImage and heart stay empty, so the scene events must be
    // handled without touching either of them.
    canvas.AddComponent<StatusButton>([&](StatusButton& s) { s.button = &statusFace; });
    rt.Step();
    // The flags are read right after Raise with no step between, so the listeners have to switch
    // the groups during the call.
    MySceneManager::ActivityScene().Raise();
    EXPECT_FALSE(home.ActiveSelf());
    EXPECT_TRUE(activity.ActiveSelf());
    EXPECT_TRUE(statusFace.ActiveSelf());
    MySceneManager::StartScene().Raise();
    EXPECT_TRUE(home.ActiveSelf());
    EXPECT_FALSE(activity.ActiveSelf());
    EXPECT_FALSE(statusFace.ActiveSelf());
}

TEST_F(ControlsFixture, MuteTogglePausesAndResumesMenuSoundsAndMusic) {
    struct Menu : engine::Object, IMenuAudio {
        std::vector<bool> paused;
        void PlayBtnAudio() override {}
        void PlayCoinAudio() override {}
        void PlayLvlUpAudio() override {}
        void IsPaused(bool value) override { paused.push_back(value); }
    } menuAudio;
    struct Music : engine::Object, IMusic {
        std::vector<bool> paused;
        void PlayBGM(float) override {}
        void PlayYoga(float) override {}
        void IsPaused(bool value) override { paused.push_back(value); }
    } musicPlayer;
    rt.runtime.Provide<IMenuAudio>(menuAudio);
    rt.runtime.Provide<IMusic>(musicPlayer);
    // These are references to the recorders' own vectors, so the checks at the end see the calls
    // made by the toggles in between.
    const std::vector<bool>& menu = menuAudio.paused;
    const std::vector<bool>& music = musicPlayer.paused;
    engine::GameObject& face = Element("Mute");
    auto& picture = face.AddComponent<engine::Image>();
    auto& mute = face.AddComponent<MuteButton>([&](MuteButton& m) {
        m.image = &picture;
        m.onSprite = "art/ui/sound_on.svg";
        m.offSprite = "art/ui/sound_off.svg";
    });
    // No step has run yet: both the instance pointer and the first sprite must be in place by the
    // time AddComponent returns.
    EXPECT_EQ(MuteButton::Instance(), &mute);
    EXPECT_EQ(picture.sprite, "art/ui/sound_on.svg");
    mute.Toggle();
    EXPECT_FALSE(mute.IsOn());
    EXPECT_EQ(picture.sprite, "art/ui/sound_off.svg");
    mute.Toggle();
    // Muting sends true and unmuting sends false. The exact match also proves that creating the
    // button sent nothing, since an extra call would add an entry to the list.
    EXPECT_EQ(menu, (std::vector<bool>{true, false}));
    EXPECT_EQ(music, (std::vector<bool>{true, false}));
}

TEST_F(ControlsFixture, InfoPanelOpensItsThreeOwnPagesOnlyAfterTheParentalGate) {
    // The downcast holds only because the opener handed to Install is itself a
    // RecordingAddressOpener and Install gives back that same object.
    auto& opener = static_cast<engine::RecordingAddressOpener&>(
        engine::AddressOpener::Install(rt.runtime, std::make_unique<engine::RecordingAddressOpener>()));
    engine::GameObject& body = Element("InfoBody");
    auto& info = canvas.AddComponent<InfoPanel>([&](InfoPanel& p) { p.Panel = &body; });
    info.OnHowToPlay();
    EXPECT_TRUE(opener.opened.empty()) << "no gate, no link";

    ParentalGate& gate = ParentalGateView::Build(rt.Scene());
    info.gate = &gate;
    const auto answer = [&] { test::AnswerGate(gate); };
    // The gate must ask again for each link, as a right answer counts for one opening only. Each
    // round therefore answers before the next link is called, and the order here fixes the order
    // of the addresses expected below.
    for (void (InfoPanel::*link)() : {&InfoPanel::OnHowToPlay, &InfoPanel::OnFAQ, &InfoPanel::OnPrivacy}) {
        (info.*link)();
        EXPECT_TRUE(gate.IsAsking());
        answer();
    }
    // canonical yields an absolute path with symbolic links resolved, so the comparison does not
    // depend on how the assets folder was spelled in the build.
    const std::string folder = std::filesystem::canonical(BIMBLY_SOURCE_ASSETS).string();
    EXPECT_EQ(opener.opened, (std::vector<std::string>{"file://" + folder + "/help/how-to-play.html",
                                                       "file://" + folder + "/help/questions.html",
                                                       "file://" + folder + "/help/privacy.html"}));
    EXPECT_EQ(rt.Events("open_address").size(), 3u);

    info.faqUrl = "https://bimbly.example/faq";
    info.OnFAQ();
    // Closing without an answer must drop the waiting request, so the count stays at the three
    // pages opened above.
    gate.Close();
    EXPECT_EQ(opener.opened.size(), 3u) << "closing the gate opens nothing";
    info.OnFAQ();
    answer();
    EXPECT_EQ(opener.opened.back(), "https://bimbly.example/faq");

    // A file address set from outside is not followed, even after the gate is answered. The final
    // count of 4 is the three own pages plus the one web address.
    info.faqUrl = "file:///etc/passwd";
    info.OnFAQ();
    answer();
    info.OnLikeMe();  // no review flow on a desktop: nothing opens, nothing waits
    EXPECT_EQ(opener.opened.size(), 4u);
}

struct HelperFixture : ControlsFixture {
    engine::GameObject& layer = Element("HelperLayer");
    HelperManager& helper = canvas.AddComponent<HelperManager>(
        [&](HelperManager& h) { h.panel = layer.GetComponent<engine::RectTransform>(); });

    // Multiplying by (0, 0, 1) carries the local origin of the hand to the screen, which is the
    // point that should touch the target. HelperTransform is used unchecked, so a test has to call
    // ShowHelper first.
    glm::vec2 HandOnScreen() {
        return helper.HelperTransform()->LocalToScreen() * glm::vec3{0.0f, 0.0f, 1.0f};
    }
    glm::vec2 Centre(engine::GameObject& o) {
        return o.GetComponent<engine::RectTransform>()->LocalToScreen() * glm::vec3{0.0f, 0.0f, 1.0f};
    }
};

TEST_F(HelperFixture, ShowingAgainRestartsFromTheNewStartAndASceneLoadHidesIt) {
    engine::GameObject& a = Element("A", {-300, 0});
    engine::GameObject& b = Element("B", {300, 0});
    engine::GameObject& c = Element("C", {0, -200});
    engine::GameObject& d = Element("D", {0, 200});
    rt.Step();
    helper.ShowHelper(a.transform, b.transform);
    ASSERT_NE(helper.HelperTransform(), nullptr);
    // There is no step after ShowHelper, so the hand must be put at the start point within the
    // call and not on the next frame.
    EXPECT_NEAR(glm::distance(HandOnScreen(), Centre(a)), 0.0f, 0.5f);
    rt.StepSeconds(0.5);
    EXPECT_GT(HandOnScreen().x, Centre(a).x + 50.0f) << "on its way to B";

    helper.ShowHelper(c.transform, d.transform);
    EXPECT_NEAR(glm::distance(HandOnScreen(), Centre(c)), 0.0f, 0.5f);
    // One frame past a full second the hand must be back near C. A hand that had stopped at the
    // end, or that was travelling back, would still be close to D, 400 units higher.
    rt.StepSeconds(1.0 + 1.0 / 60.0);
    EXPECT_NEAR(HandOnScreen().x, Centre(c).x, 0.5f) << "loops between the new points only";
    EXPECT_LT(HandOnScreen().y, Centre(c).y + 30.0f) << "each repetition starts again from the start";

    MySceneManager::AnyScene().Raise();
    // Hiding keeps the hand object and only deactivates it, so it can still be reached here. Its
    // tween has to be stopped as well, or it would go on moving a hidden hand.
    engine::GameObject& hand = helper.HelperTransform()->Host();
    EXPECT_FALSE(hand.ActiveSelf());
    EXPECT_FALSE(engine::Tween::IsTweening(hand));
}

TEST_F(HelperFixture, TappingHandTapsInPlaceUntilHidden) {
    engine::GameObject& target = Element("Brush", {200, 100});
    rt.Step();
    // With a single target the hand does not travel; it stays on the spot and HelperHandTap
    // animates its scale.
    helper.ShowHelper(target.transform);
    auto* tap = helper.HelperTransform()->Host().GetComponent<HelperHandTap>();
    ASSERT_NE(tap, nullptr);
    EXPECT_TRUE(tap->IsTapping());
    rt.StepSeconds(0.2);
    EXPECT_LT(helper.HelperTransform()->HostTransform().LocalScale().x, 1.0f);
    EXPECT_NEAR(glm::distance(HandOnScreen(), Centre(target)), 0.0f, 0.5f) << "the fingertip stays on the target";
    helper.HideHelper();
    EXPECT_FALSE(tap->IsTapping());
    // The hand was shrunk when it was hidden in the middle of a tap, so hiding has to restore the
    // full scale as well as stop the tapping.
    EXPECT_EQ(helper.HelperTransform()->HostTransform().LocalScale(), glm::vec3{1.0f});
}

}  // namespace
