/*
 * Plays the ColorChange board and checks its layout, scoring, clock, end and keyboard control. The
 * fixture enters the scene with 11 points collected and takes the board and its timer from it.
 * Tests solve a board by clicking each tile that differs from the sample colour; the click that
 * completes it scores, adds time and lays out the next board at once. Time passes only when the
 * runtime is stepped, so tests that do not step can compare the clock exactly.
 */
#include <gtest/gtest.h>

#include <set>

#include "../common/MiniGamesWorld.h"
#include "engine/core/GameObject.h"
#include "game/foundation/CoinCollector.h"
#include "game/minigames/colorchange/ColorChange_Buttons.h"
#include "game/minigames/colorchange/ColorChange_Timer.h"
#include "game/minigames/colorchange/SpawnColorObject.h"
#include "game/minigames/common/GameOverDialogBox.h"

namespace ColorChange_tests {

using namespace MiniGames::Games::ColorChange;

struct ColorChange : test::MiniGamesWorld {
    void SetUp() override {
        MiniGamesWorld::SetUp();
        CoinCollector::UpdateScore(11);
        Go("ColorChange");
        ASSERT_EQ(Scene(), "ColorChange");
        game = &*t.runtime.GetScenes().ActiveScene().Find("Board")->GetComponent<SpawnColorObject>();
        clock = game->timer.Get();
    }
    /// Turns every tile that is not yet in the sample's colour.
    void Solve() {
        for (ColorChange_Buttons* tile : game->ActiveTiles())
            if (tile->Colour() != game->selectedColors[0]) tile->OnClick();
    }
    // Equal to the number of tiles in play when a board is solved, which is why a new board must
    // give less.
    int OnTarget() {
        int n = 0;
        for (ColorChange_Buttons* tile : game->ActiveTiles()) n += tile->Colour() == game->selectedColors[0];
        return n;
    }

    SpawnColorObject* game = nullptr;
    // Owned by the scene like the board; the fixture only looks at it.
    ColorChange_Timer* clock = nullptr;
};

TEST_F(ColorChange, TheFirstBoardHasHalfTheTilesInThreeRowsAndStartsFromTheCollectedScore) {
    EXPECT_EQ(game->ActiveTiles().size(), game->allBlocks.size() / 2);
    EXPECT_EQ(game->grid->constraintCount, 3);
    EXPECT_EQ(game->Score(), 11) << "the first board adds nothing";
}

TEST_F(ColorChange, EverySolvedBoardAddsTwoAndLaysOutAnEvenBoardOfFourToSixteenTiles) {
    std::set<int> rows;
    // Many boards, because the layout changes from one to the next and the limits have to hold for
    // each.
    for (int board = 1; board <= 40; ++board) {
        SCOPED_TRACE(board);
        clock->Timer(ColorChange_Timer::MaxTimer);
        Solve();
        const int tiles = static_cast<int>(game->ActiveTiles().size());
        const int row = game->grid->constraintCount;
        rows.insert(row);
        // The score goes from 13 after the first board to 91 after the fortieth.
        EXPECT_EQ(game->Score(), 11 + 2 * board);
        EXPECT_GE(tiles, 4);
        EXPECT_LE(tiles, 16);
        EXPECT_EQ(tiles % 2, 0);
        // `row` is the number of rows, so the tiles fill them without a gap.
        EXPECT_EQ(tiles % row, 0);
        EXPECT_LT(OnTarget(), tiles) << "a board never starts solved";
        EXPECT_NE(game->selectedColors[0], game->selectedColors[1]);
    }
    // Forty boards are enough for each of the three row counts to turn up.
    EXPECT_EQ(rows, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(CoinCollector::GetScore(), 11 + 2 * 40);
}

TEST_F(ColorChange, TappingATileTwiceGivesItItsColourBack) {
    ColorChange_Buttons* tile = game->ActiveTiles().front();
    // Kept as a copy, since the tile's own colour changes with the click.
    const glm::vec4 first = tile->Colour();
    tile->OnClick();
    EXPECT_NE(tile->Colour(), first);
    tile->OnClick();
    EXPECT_EQ(tile->Colour(), first);
}

TEST_F(ColorChange, ASolvedBoardGivesThreeSecondsButNeverMoreThanFive) {
    struct Case {
        float left, after;
    };
    // Three seconds are added, then the result is cut at five: 4 + 3 = 7 becomes 5, while 1.5 and
    // 0.5 become 4.5 and 3.5.
    for (const Case c : {Case{4.0f, 5.0f}, Case{1.5f, 4.5f}, Case{0.5f, 3.5f}}) {
        SCOPED_TRACE(c.left);
        clock->Timer(c.left);
        Solve();
        EXPECT_FLOAT_EQ(clock->Timer(), c.after);
    }
}

TEST_F(ColorChange, TheClockRunsOnThePhysicsStepShowsWholeSecondsAndEndsTheGameOnce) {
    clock->Timer(ColorChange_Timer::MaxTimer);
    t.StepSeconds(0.1);
    // The fraction is dropped, not rounded, or 4.9 would show 5.
    EXPECT_EQ(clock->timerValText->GetText(), "4") << "4.9 shows 4";
    EXPECT_NEAR(clock->Timer(), 4.9f, 0.03f);
    // The ring is the share of the five seconds still left.
    EXPECT_NEAR(clock->timerImage->fillAmount, clock->Timer() / 5.0f, 1e-5f);
    // More than the 4.9 seconds left, so the clock runs out within this stretch.
    t.StepSeconds(5.0);
    EXPECT_TRUE(game->IsGameOver());
    EXPECT_EQ(t.Events("minigame_over").size(), 1u);
    EXPECT_EQ(t.Events("minigame_over").back()["score"], 11);
    ASSERT_NE(GameOverDialogBox::Instance(), nullptr);
    EXPECT_TRUE(GameOverDialogBox::Instance()->IsOpen());

    // Nothing counts any more.
    ColorChange_Buttons* tile = game->ActiveTiles().front();
    const glm::vec4 before = tile->Colour();
    // Tried in turn after the end: a tap, a full solve, a report of a solved board and a second
    // game over. Colour, score and event count must all stay as they were.
    tile->OnClick();
    Solve();
    game->OnTilesColored();
    game->GameOver();
    EXPECT_EQ(tile->Colour(), before);
    EXPECT_EQ(game->Score(), 11);
    EXPECT_EQ(t.Events("minigame_over").size(), 1u);
}

TEST_F(ColorChange, TheArrowKeysWalkTheBoardAndSpaceTurnsATile) {
    // Press and release go in together before one step, so each call is a single tap and no key
    // stays held for the next.
    auto key = [&](engine::Key k) {
        t.platform.Push({.kind = engine::PlatformEvent::Kind::KeyDown, .key = k});
        t.platform.Push({.kind = engine::PlatformEvent::Kind::KeyUp, .key = k});
        t.Step();
    };
    const std::vector<ColorChange_Buttons*> tiles = game->ActiveTiles();
    const int columns = game->grid->GridFor(static_cast<int>(tiles.size())).x;
    const glm::vec4 first = tiles[0]->Colour();
    key(engine::Key::Space);
    EXPECT_NE(tiles[0]->Colour(), first) << "space starts on the first tile";
    // Tiles are numbered along the rows, so one down adds a whole row and one right adds 1. With
    // four columns, for example, the walk from tile 0 goes to 4 and then 5.
    const glm::vec4 below = tiles[static_cast<std::size_t>(columns + 1)]->Colour();
    key(engine::Key::Down);
    key(engine::Key::Right);
    key(engine::Key::Space);
    EXPECT_NE(tiles[static_cast<std::size_t>(columns + 1)]->Colour(), below);
    EXPECT_TRUE(game->keyRing->Host().ActiveSelf());
}

}  // namespace ColorChange_tests
