/*
 * Plays StopTheLock by turning a needle around a circle and tapping when it meets the dot. A level
 * begins with a tap that only sets the needle going; after that a tap near the dot is a hit, and a
 * tap elsewhere or a missed dot ends the game. The helpers set the needle's angle directly, so
 * hits and misses do not depend on timing. The fixture's pointers belong to the loaded scene and
 * are fetched again with Find after every new visit.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../common/MiniGamesWorld.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/foundation/CoinCollector.h"
#include "game/minigames/common/GameOverDialogBox.h"
#include "game/minigames/stopthelock/ColorManager.h"
#include "game/minigames/stopthelock/DotPosition.h"
#include "game/minigames/stopthelock/GameManager.h"
#include "game/minigames/stopthelock/Player.h"

namespace StopTheLock_tests {

using namespace MiniGames::Games::StopTheLock;

struct StopTheLock : test::MiniGamesWorld {
    void SetUp() override {
        MiniGamesWorld::SetUp();
        Go("StopTheLock");
        ASSERT_EQ(Scene(), "StopTheLock");
        Find();
    }
    // Must run again after each load of the scene, or the three pointers still lead to the objects
    // of the visit before.
    void Find() {
        game = GameManager::Instance();
        needle = game->player.Get();
        dot = game->dot.Get();
    }
    // Press and release go into the same step, so one call is one tap.
    void Key() {
        t.platform.Push({.kind = engine::PlatformEvent::Kind::KeyDown, .key = engine::Key::Space});
        t.platform.Push({.kind = engine::PlatformEvent::Kind::KeyUp, .key = engine::Key::Space});
        t.Step();
    }
    void Press(glm::vec2 at) {
        t.platform.Push({.kind = engine::PlatformEvent::Kind::PointerDown, .position = at});
        t.Step();
        t.platform.Push({.kind = engine::PlatformEvent::Kind::PointerUp, .position = at});
        t.Step();
    }
    /// A tap with the needle this many degrees from the dot (held there for the tap).
    void TapAt(float offDot) {
        // Stopped first, as a needle that turns during the tap's step would no longer be at the
        // chosen distance.
        needle->StopTurning();
        needle->SetRotation(dot->GetRotation() + offDot);
        Key();
    }
    /// Clears the level on show: its first tap, then a hit on every dot.
    void ClearLevel() {
        // Level n takes n hits. The tap that starts the needle is not one of them, so level 2 gets
        // three taps in all.
        const int hits = game->numTotalOfMove;
        Key();
        for (int i = 0; i < hits; ++i) TapAt(0.0f);
        // The shackle opens, the level slides out and the next one in: 1.5 s and a few frames.
        t.StepSeconds(1.7);
        ASSERT_TRUE(game->gameIsStarted) << "the next level has slid in";
    }
    bool DialogOpen() {
        GameOverDialogBox* dialog = GameOverDialogBox::Instance();
        return dialog && dialog->IsOpen();
    }

    GameManager* game = nullptr;
    Player* needle = nullptr;
    DotPosition* dot = nullptr;
};

TEST_F(StopTheLock, TheFirstTapOnlyStartsTheNeedleEvenFarFromTheDot) {
    // Half a turn away is as far as the dot can be; if the first tap were judged, it would be a
    // miss.
    dot->SetRotation(needle->GetRotation() + 180.0f);
    Key();
    EXPECT_FALSE(game->isGameOver);
    EXPECT_FALSE(needle->firstMove);
    const float before = needle->GetRotation();
    t.Step(6);
    EXPECT_NE(needle->GetRotation(), before) << "the needle turns";
}

TEST_F(StopTheLock, ATapCountsWithinADotsWidthOfTheDot) {
    struct Case {
        const char* name;
        float offDot;
        bool hit;
    };
    // The dot is 54 wide on a circle of 110: a dot's width of arc is about 28 degrees.
    for (const Case c : {Case{"OnIt", 0.0f, true}, Case{"JustInside", 27.0f, true}, Case{"JustInsideTheOtherWay", -27.0f, true},
                         Case{"JustOutside", 30.0f, false}, Case{"FarOff", 120.0f, false}}) {
        SCOPED_TRACE(c.name);
        // A miss ends the game, so each case loads the scene afresh. The score is set to 0 as
        // well, so that points from an earlier hit cannot reach this case's check.
        Go("StopTheLock");
        Find();
        game->Score(0);
        Key();
        TapAt(c.offDot);
        EXPECT_EQ(game->isGameOver, !c.hit);
        EXPECT_EQ(game->Score(), c.hit ? 5 : 0) << "level 1 needs one hit";
    }
}

TEST_F(StopTheLock, LettingTheNeedlePassTheDotEndsTheGameWithoutATap) {
    Key();
    // One whole turn. The dot is at most 90 degrees away at the start, so the needle has passed it
    // by then.
    t.StepSeconds(2.7);
    EXPECT_TRUE(game->isGameOver);
    t.StepSeconds(1.2);
    EXPECT_TRUE(DialogOpen());
    EXPECT_EQ(t.Events("minigame_over").back()["score"], 0);
}

TEST_F(StopTheLock, TheNeedleTakes2_7SecondsATurnAtEveryLevel) {
    for (int level : {1, 4}) {
        SCOPED_TRACE(level);
        game->SetCurrentLevel(level);
        game->OnClick(true);
        game->OnClick(false);
        t.StepSeconds(1.0);
        // In the 0.9 s measured the needle turns 120 degrees, so a dot 180 degrees away is not
        // reached and cannot end the game midway.
        dot->SetRotation(needle->GetRotation() + 180.0f);
        Key();
        const float from = needle->GetRotation();
        t.StepSeconds(0.9);
        // Within a frame (2.2 degrees) of 0.9 s of a 2.7 s turn.
        EXPECT_NEAR(std::abs(needle->GetRotation() - from), 360.0f * 0.9f / 2.7f, 2.3f);
    }
}

// Level 1 pays 5, level 2 adds 10 for 15, and level 3 adds 15 for 30. The points come with the
// last of a level's hits, so the first two of level 3 change nothing.
TEST_F(StopTheLock, EachClearedLevelPaysFiveTimesItsNumber) {
    ClearLevel();
    EXPECT_EQ(game->Score(), 5);
    ClearLevel();
    EXPECT_EQ(game->Score(), 15);
    Key();
    TapAt(0.0f);
    TapAt(0.0f);
    EXPECT_EQ(game->Score(), 15) << "level 3 pays at its last hit";
    TapAt(0.0f);
    EXPECT_EQ(game->Score(), 30);
    EXPECT_EQ(CoinCollector::GetScore(), 30);
}

TEST_F(StopTheLock, TheLevelButtonsGoBackAndOnAmongTheLevelsReached) {
    EXPECT_FALSE(game->buttonPreviousLevel->Host().ActiveSelf());
    EXPECT_FALSE(game->buttonNextLevel->Host().ActiveSelf());
    ClearLevel();
    EXPECT_EQ(game->GetCurrentLevel(), 2);
    EXPECT_TRUE(game->buttonPreviousLevel->Host().ActiveSelf());
    EXPECT_FALSE(game->buttonNextLevel->Host().ActiveSelf());
    // Both presses fall before the level change has run its course, so only the first one counts.
    game->buttonPreviousLevel->Click();
    game->buttonPreviousLevel->Click();
    t.StepSeconds(1.0);
    EXPECT_EQ(game->GetCurrentLevel(), 1) << "a second press during the change does nothing";
    EXPECT_EQ(game->numTotalOfMove, 1);
    EXPECT_TRUE(game->buttonNextLevel->Host().ActiveSelf());
}

TEST_F(StopTheLock, PressesAtTheTopOfTheScreenOrOnAButtonAreNotTaps) {
    const glm::vec2 screen(t.runtime.ScreenSize());
    // Screen y grows upwards: 0.95 of the height is near the top edge, 0.1 near the bottom.
    // firstMove tells whether a tap got through, since the first one clears it.
    Press({screen.x * 0.5f, screen.y * 0.95f});
    EXPECT_TRUE(needle->firstMove);
    Press({screen.x * 0.5f, screen.y * 0.1f});
    EXPECT_FALSE(needle->firstMove) << "lower down it is a tap";
}

TEST_F(StopTheLock, TheGameEndsOnceAndTapsStopCountingAtTheEnd) {
    Key();
    TapAt(120.0f);
    // The miss has already ended the game. A further tap, a direct GameOver and a tap right on the
    // dot must add no points, no second event and no second fail sound.
    needle->OnTap();
    game->GameOver();
    TapAt(0.0f);
    EXPECT_EQ(game->Score(), 0);
    t.StepSeconds(1.2);
    EXPECT_EQ(t.Events("minigame_over").size(), 1u);
    int fails = 0;
    for (const auto& e : t.Events("sound_played")) fails += e["clip"] == "wrong";
    EXPECT_EQ(fails, 1);
}

TEST_F(StopTheLock, ANewDotIsThirtyToNinetyDegreesFromTheNeedle) {
    for (int i = 0; i < 200; ++i) {
        // Steps of 37 degrees give 200 different directions, up to 7363 degrees. The difference
        // below is not wrapped at 360, so both rotations have to be on the same turn.
        needle->SetRotation(static_cast<float>(i * 37));
        dot->DoPosition();
        const float apart = std::abs(dot->GetRotation() - needle->GetRotation());
        ASSERT_GE(apart, DotPosition::NEAREST);
        ASSERT_LE(apart, DotPosition::FARTHEST);
    }
}

TEST_F(StopTheLock, TheLastBackgroundColourIsBackOnTheNextVisit) {
    // Clearing a level first means the colour compared is the one on show at level 2, not simply
    // the one a first visit opens with.
    ClearLevel();
    const glm::vec4 shown = game->colorManager->Background();
    Go("Start");
    Go("StopTheLock");
    Find();
    const glm::vec4 again = game->colorManager->Background();
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(again[c], shown[c], 1e-3f);
    EXPECT_EQ(game->GetCurrentLevel(), 1) << "every visit starts at level 1";
}

}  // namespace StopTheLock_tests
