/*
 * Drives the parents' corner by clicking its buttons in a booted game, then checks the value in
 * force, the text shown and, after a second boot on the same folder, the value saved. SettingCases
 * is the table for this, gone through once with clicks and once without. The other tests cover the
 * gate in front of the corner, its spoken question, the limits of the stepped values and the click
 * sound.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TempDir.h"
#include "engine/audio/AudioMixer.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Text.h"
#include "game/foundation/providers/IMenuAudio.h"
#include "game/ui/gate/ParentalGateVoice.h"
#include "game/ui/parents/CornerGame.h"
#include "game/ui/parents/ParentSettings.h"

namespace {

using test::CornerGame;

TEST(ParentsCorner, OpensOnlyForTheRightAnswerAndTheGateSaysItsQuestion) {
    CornerGame game;
    InfoPanel::Instance()->OnParentsCorner();
    game.t.Step();
    EXPECT_TRUE(game.Gate().IsAsking());
    EXPECT_FALSE(game.Corner().IsOpen()) << "nothing before an answer";
    const auto spoken = game.t.Events("gate_voice");
    ASSERT_EQ(spoken.size(), 1u);
    EXPECT_EQ(spoken[0]["clip"], "sounds/gate/ask_grown_up_en.wav");

    game.AnswerGate(false);
    EXPECT_FALSE(game.Corner().IsOpen()) << "a wrong answer keeps it closed";
    game.OpenCorner();
    EXPECT_TRUE(game.Corner().IsOpen());
    // One came from the first question and one from OpenCorner; answering adds none.
    EXPECT_EQ(game.t.Events("gate_voice").size(), 2u) << "said again at every question";
}

TEST(ParentsCorner, TheGateSpeaksTheGameLanguageAndEnglishWhereThereIsNoRecording) {
    const engine::Assets assets(BIMBLY_SOURCE_ASSETS);
    struct Case {
        const char* language;
        const char* clip;
    };
    // The zz entry is a language with no recording: the English clip comes back rather than a path
    // to a missing file.
    const Case cases[] = {{"en", "sounds/gate/ask_grown_up_en.wav"},
                          {"es", "sounds/gate/ask_grown_up_es.wav"},
                          {"fr", "sounds/gate/ask_grown_up_fr.wav"},
                          {"zz", "sounds/gate/ask_grown_up_en.wav"},
                          {"", "sounds/gate/ask_grown_up_en.wav"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const std::string clip = ParentalGateVoice::ClipFor(assets, c.language);
        EXPECT_EQ(clip, c.clip);
        EXPECT_TRUE(std::filesystem::exists(assets.Root() / clip));
    }
}

/// One setting: the buttons that change it and what is in force afterwards (in this run and the next).
struct SettingCase {
    const char* name;
    std::vector<std::string> clicks;
    // Runs right after the clicks and again in the next run without them, so it must read the
    // state of the running game and not count on anything done in the first run.
    std::function<void(engine::Runtime&)> inForce;
    // Compared only in the next run, when the corner is already in Spanish; that is why the lock's
    // value reads "Sí".
    const char* shownValue;
    // A pointer to member, so one case finds its label in the corner of either run.
    engine::Ref<engine::Text> ParentsCorner::*shown;
};

// The expected values follow from the defaults: three steps of a tenth down from full give 0.7,
// and one step up from 5 videos gives 6. Changing a default means changing these numbers.
std::vector<SettingCase> SettingCases() {
    return {
        {"volume", {"Parents_Volume/Down", "Parents_Volume/Down", "Parents_Volume/Down"},
         [](engine::Runtime& r) { EXPECT_FLOAT_EQ(r.FindSystem<engine::AudioMixer>()->MasterVolume(), 0.7f); }, "70%",
         &ParentsCorner::volumeValue},
        {"music", {"Parents_Music/Switch"},
         [](engine::Runtime& r) { EXPECT_EQ(r.FindSystem<engine::AudioMixer>()->Group(ParentSettings::MUSIC_GROUP)->volume, 0.0f); }, "No",
         &ParentsCorner::musicValue},
        {"videos for coins", {"Parents_Videos/Up"}, [](engine::Runtime&) { EXPECT_EQ(ParentSettings::VideosForCoinsPerDay(), 6); }, "6",
         &ParentsCorner::videosValue},
        {"breaks", {"Parents_Breaks/Switch"}, [](engine::Runtime&) { EXPECT_FALSE(ParentSettings::Breaks()); }, "No",
         &ParentsCorner::breaksValue},
        {"reminders", {"Parents_Reminders/Switch"}, [](engine::Runtime&) { EXPECT_FALSE(ParentSettings::Reminders()); }, "No",
         &ParentsCorner::remindersValue},
        {"kid lock", {"Parents_KidLock/Switch"},
         [](engine::Runtime& r) {
             EXPECT_TRUE(r.GetPlatform()->Fullscreen());
             EXPECT_TRUE(r.HoldsCloseRequests());
         },
         "Sí", &ParentsCorner::kidLockValue},
        // Last: the values above are shown in the language chosen here.
        {"language", {"Parents_Language/Switch"}, [](engine::Runtime&) { EXPECT_EQ(engine::Localization::Find()->Language(), "es"); },
         "Español", &ParentsCorner::languageValue},
    };
}

TEST(ParentsCorner, EachSettingIsInForceAtOnceAndAgainInTheNextRun) {
    const test::TempDir dir("corner-settings");
    {
        // The block ends the first run before the next one opens the same folder; the folder
        // itself outlives both.
        CornerGame first(dir);
        EXPECT_FALSE(first.t.platform.Fullscreen());
        EXPECT_FALSE(first.t.runtime.HoldsCloseRequests()) << "the kid lock is off by default";
        first.OpenCorner();
        // The changes pile up in one run, so by the end all of them are in force together, as the
        // next run expects.
        for (const SettingCase& c : SettingCases()) {
            SCOPED_TRACE(c.name);
            const std::string before = (first.Corner().*c.shown).Get()->text;
            for (const std::string& click : c.clicks) first.Click(click);
            c.inForce(first.t.runtime);
            EXPECT_NE((first.Corner().*c.shown).Get()->text, before) << "the corner shows the new value at once";
        }
    }
    CornerGame next(dir);
    next.OpenCorner();
    for (const SettingCase& c : SettingCases()) {
        SCOPED_TRACE(c.name);
        c.inForce(next.t.runtime);
        EXPECT_EQ((next.Corner().*c.shown).Get()->text, c.shownValue);
    }
}

TEST(ParentsCorner, TheVolumeStaysBetweenSilenceAndFullAndTheVideosBetweenOffAndTwenty) {
    CornerGame game;
    game.OpenCorner();
    // Ten clicks reach silence and the last two press against the limit, which must hold at
    // exactly 0.
    for (int i = 0; i < 12; ++i) game.Click("Parents_Volume/Down");
    EXPECT_EQ(ParentSettings::Volume(), 0.0f);
    for (int i = 0; i < 12; ++i) game.Click("Parents_Volume/Up");
    EXPECT_EQ(ParentSettings::Volume(), 1.0f) << "ten steps of a tenth reach exactly full";
    // The count starts at 5, so the sixth click is the one that tries to go below zero.
    for (int i = 0; i < 6; ++i) game.Click("Parents_Videos/Down");
    EXPECT_EQ(ParentSettings::VideosForCoinsPerDay(), 0);
    EXPECT_EQ(game.Corner().videosValue.Get()->text, "Off") << "0 turns videos for coins off";
    game.Click("Parents_Videos/Up");
    EXPECT_EQ(game.Corner().videosValue.Get()->text, "1") << "one a day is on";
    // From 1, thirty more would make 31 without the upper limit.
    for (int i = 0; i < 30; ++i) game.Click("Parents_Videos/Up");
    EXPECT_EQ(ParentSettings::VideosForCoinsPerDay(), ParentSettings::MAX_VIDEOS_PER_DAY);
}

/// Counts the interface clicks in place of the game's menu sounds.
struct CornerClicks : engine::Object, IMenuAudio {
    int clicks = 0;
    void PlayBtnAudio() override { ++clicks; }
    void PlayCoinAudio() override {}
    void PlayLvlUpAudio() override {}
    void IsPaused(bool) override {}
};

TEST(ParentsCorner, EveryButtonClicksOnceAsItChangesItsSetting) {
    CornerGame game;
    game.OpenCorner();
    IMenuAudio* sounds = game.t.runtime.Get<IMenuAudio>();
    ASSERT_NE(sounds, nullptr);
    CornerClicks heard;
    // The game's own provider is taken out first, so the buttons reach the counter instead.
    game.t.runtime.Withdraw<IMenuAudio>(*sounds);
    game.t.runtime.Provide<IMenuAudio>(heard);
    // Volume Down comes before Up because the volume starts at full, where Up would have nothing
    // to change.
    for (const char* button : {"Parents_Volume/Down", "Parents_Volume/Up", "Parents_Music/Switch", "Parents_Videos/Down", "Parents_Videos/Up",
                               "Parents_Breaks/Switch", "Parents_Reminders/Switch", "Parents_KidLock/Switch", "Parents_Language/Switch"}) {
        SCOPED_TRACE(button);
        const int before = heard.clicks;
        game.Click(button);
        EXPECT_EQ(heard.clicks, before + 1);
    }
    // The counter is destroyed before the game, so the game gets its own provider back for
    // shutting down.
    game.t.runtime.Withdraw<IMenuAudio>(heard);
    game.t.runtime.Provide<IMenuAudio>(*sounds);
}

}  // namespace
