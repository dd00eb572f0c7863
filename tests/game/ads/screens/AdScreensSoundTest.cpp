/*
 * Follows the sound of the break card and the rewarded clip in a fully installed game. The fixture
 * boots the game and lets it run; each test then opens screens through AdScreens and reads two
 * things: the sound_played events of the runtime and the pause flag of the music player. One test
 * follows that flag through opening and closing, the other starts with the sound switched off and
 * expects the flag to stay set.
 */
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "game/ads/screens/AdScreens.h"
#include "game/boot/GameSetup.h"
#include "game/character/BGMAudioPlayer.h"
#include "game/ui/controls/MuteButton.h"

namespace {

class AdScreensSound : public ::testing::Test {
protected:
    void SetUp() override {
        game::InstallGame(t.runtime, {});
        t.StepSeconds(2.0);
        screens = dynamic_cast<AdScreens*>(t.runtime.Get<IAdScreens>());
        // The tests use these three without further checks; a fatal failure here keeps the test
        // body from running.
        ASSERT_NE(screens, nullptr);
        ASSERT_NE(BGMAudioPlayer::Instance(), nullptr);
        ASSERT_NE(MuteButton::Instance(), nullptr);
    }
    bool MusicPaused() const { return BGMAudioPlayer::Instance()->IsPaused(); }
    std::size_t Played(const std::string& clip) const {
        std::size_t n = 0;
        // Matches by substring, so a longer clip name that contains the text counts too.
        for (const auto& line : t.Events("sound_played")) n += line["clip"].get<std::string>().find(clip) != std::string::npos ? 1 : 0;
        return n;
    }

    test::TestRuntime t;
    AdScreens* screens = nullptr;
};

TEST_F(AdScreensSound, EachScreenPlaysItsOwnSoundWhileTheMusicWaits) {
    ASSERT_FALSE(MusicPaused());
    screens->ShowBreakCard([] {});
    EXPECT_EQ(Played("break_jingle"), 1u);
    EXPECT_TRUE(screens->breakCard->speaker->IsPlaying());
    EXPECT_TRUE(MusicPaused());
    t.StepSeconds(BreakCard::COUNTDOWN_SECONDS + 0.1);
    screens->breakCard->Close();
    EXPECT_FALSE(MusicPaused()) << "the music comes back with the room";

    screens->ShowRewardedClip([](bool) {});
    EXPECT_EQ(Played("clip_tune"), 1u);
    EXPECT_TRUE(MusicPaused());
    // The two steps add up to CLIP_SECONDS + 0.1: the first probes the middle, the second passes
    // the end, where the music returns without a call to Close.
    t.StepSeconds(RewardedClip::CLIP_SECONDS / 2);
    EXPECT_TRUE(screens->rewardedClip->speaker->IsPlaying()) << "the tune lasts the whole clip";
    t.StepSeconds(RewardedClip::CLIP_SECONDS / 2 + 0.1);
    EXPECT_FALSE(screens->rewardedClip->speaker->IsPlaying());
    EXPECT_FALSE(MusicPaused());
}

TEST_F(AdScreensSound, WithTheSoundSwitchedOffTheScreensStayQuietAndTheMusicStaysOff) {
    MuteButton::Instance()->Toggle();
    ASSERT_TRUE(MusicPaused());
    screens->ShowBreakCard([] {});
    screens->ShowRewardedClip([](bool) {});
    // Both counts are unsigned, so a sum of 0 means that neither sound played.
    EXPECT_EQ(Played("break_jingle") + Played("clip_tune"), 0u);
    t.StepSeconds(BreakCard::COUNTDOWN_SECONDS + 0.1);
    screens->breakCard->Close();
    screens->rewardedClip->Close();
    EXPECT_TRUE(MusicPaused()) << "closing a screen does not switch the sound back on";
}

}  // namespace
