/*
 * Drives the CatchTheFood scene and checks the drops, the growing speed, catching, steering and
 * the end by misses. The fixture starts from a collected score of 4 and holds the spawner, the
 * miss counter and the basket, which the tests read and adjust directly. Pieces of food are a
 * fixed set that is used again, so "falling" means marked as spawned. Switching off the basket's
 * mouth lets pieces fall through, which is how tests produce misses.
 */
#include <gtest/gtest.h>

#include <set>

#include "../common/MiniGamesWorld.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/foundation/CoinCollector.h"
#include "game/minigames/catchthefood/FoodScript.h"
#include "game/minigames/catchthefood/MissesScript.h"
#include "game/minigames/catchthefood/PlayerScript.h"
#include "game/minigames/catchthefood/SpawnScript.h"
#include "game/minigames/common/GameOverDialogBox.h"

namespace CatchTheFood_tests {

using namespace MiniGames::Games::CatchTheFood;

struct CatchTheFood : test::MiniGamesWorld {
    void SetUp() override {
        MiniGamesWorld::SetUp();
        CoinCollector::UpdateScore(4);
        Go("CatchTheFood");
        ASSERT_EQ(Scene(), "CatchTheFood");
        spawner = SpawnScript::Instance();
        misses = MissesScript::Instance();
        basket = PlayerScript::Instance();
        ASSERT_TRUE(spawner && misses && basket);
    }
    int Falling() {
        int n = 0;
        for (const auto& food : spawner->foods) n += food->spawned;
        return n;
    }
    // Null when nothing is in the air, which callers have to expect between two drops.
    FoodScript* AFallingPiece() {
        for (const auto& food : spawner->foods)
            if (food->spawned) return food.Get();
        return nullptr;
    }
    /// A basket that catches nothing.
    void BasketAside() { basket->mouth->Enabled(false); }
    int Sounds(const std::string& clip) {
        int n = 0;
        for (const auto& e : t.Events("sound_played")) n += e["clip"] == clip && e["player"] == "CatchTheFood";
        return n;
    }

    SpawnScript* spawner = nullptr;
    MissesScript* misses = nullptr;
    PlayerScript* basket = nullptr;
};

TEST_F(CatchTheFood, BeforeTheFirstStepOnePieceFallsAtATimeNeverTwiceFromOnePointThenTheGameSpeedsUp) {
    EXPECT_EQ(misses->missesText->GetText(), "0 / 5");
    // Every piece will be missed here, so the limit is raised far enough that the game does not
    // end before it speeds up.
    misses->maxMissesAllowed = 1000;
    BasketAside();
    std::vector<int> points;
    bool stepped = false;
    for (int frame = 0; frame < 60 * 60 && !stepped; ++frame) {
        // Compared after the step to notice a new drop; its point is then noted, and more than one
        // drop in a frame fails.
        const int before = spawner->spawnedFoodCount;
        t.Step();
        stepped = spawner->allowedFoods > 1;
        // Leaves before the checks below, because once the game has sped up two pieces may be in
        // the air.
        if (stepped) break;
        ASSERT_LE(spawner->spawnedFoodCount, before + 1);
        if (spawner->spawnedFoodCount > before) points.push_back(spawner->lastFoodPosX);
        if (!stepped) {
            ASSERT_LE(Falling(), 1) << "frame " << frame;
        }
    }
    ASSERT_TRUE(stepped);
    ASSERT_GE(points.size(), 4u) << "the first piece dropped as the game set out";
    // Only neighbours are compared: a point may come back later, but not twice running.
    for (std::size_t i = 1; i < points.size(); ++i) EXPECT_NE(points[i], points[i - 1]) << "drop " << i;
    EXPECT_GE(spawner->spawnedFoodCount, 6) << "the step comes when six pieces have dropped";
    EXPECT_LE(spawner->spawnedFoodCount, 7);
    EXPECT_EQ(spawner->allowedFoods, 2);
    EXPECT_FLOAT_EQ(spawner->foodSpeed, 5.0f);
    EXPECT_FLOAT_EQ(spawner->delayInSeconds, 0.79f);
    EXPECT_EQ(spawner->foodClamper, 18);
    // Accounts for each drop: with the basket aside a piece has either been missed or is still
    // falling.
    EXPECT_EQ(misses->misses + Falling(), spawner->spawnedFoodCount) << "a piece that is not caught is missed";
}

TEST_F(CatchTheFood, ACatchAddsOneToTheCollectedScoreAndAPieceDropsAgainSoon) {
    t.Step();
    EXPECT_EQ(spawner->Score(), 4) << "the score goes on from the games before";
    FoodScript* piece = nullptr;
    for (int frame = 0; frame < 120 && !piece; ++frame, t.Step()) piece = AFallingPiece();
    ASSERT_NE(piece, nullptr);
    // Put straight under the piece, which must come down at the same x to be caught.
    basket->HostTransform().Position({piece->HostTransform().Position().x, basket->playerPosY, 0.0f});
    // Taken before the catch, so a drop after it shows as a larger count.
    const int dropped = spawner->spawnedFoodCount;
    for (int frame = 0; frame < 240 && spawner->Score() == 4; ++frame) t.Step();
    EXPECT_EQ(spawner->Score(), 5);
    EXPECT_EQ(CoinCollector::GetScore(), 5);
    EXPECT_EQ(spawner->_scoreText->GetText(), "5");
    EXPECT_EQ(Sounds("catch"), 1);
    EXPECT_EQ(misses->misses, 0);
    // The wait between drops, with a small margin for the step on which it runs out.
    t.StepSeconds(spawner->delayInSeconds + 0.05);
    EXPECT_GT(spawner->spawnedFoodCount, dropped) << "a piece dropped again at once";
}

TEST_F(CatchTheFood, TheBasketFollowsTheFingerButItsMiddleStaysHalfItsWidthInsideTheScreen) {
    t.Step();
    const float half = basket->boundingBoxWidth * 0.5f;
    // The right border of the view in world units. The view is centred on 0, so the left border is
    // its negative.
    const float edge = engine::Camera::Main()->ViewportToWorldPoint({1.0f, 1.0f, 0.0f}).x;
    ASSERT_GT(half, 0.5f);
    struct Case {
        const char* name;
        float screenX;
        float worldX;
    };
    // The basket's middle stops half a width short of the border. With a border at 6 and a half
    // width of 1, for example, it could go from -5 to 5. The screen positions are for a width of
    // 1280, two pixels from each side and the exact middle.
    const Case cases[] = {{"far left", 2.0f, half - edge}, {"middle", 640.0f, 0.0f}, {"far right", 1278.0f, edge - half}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.platform.Push({.kind = engine::PlatformEvent::Kind::PointerDown, .position = {c.screenX, 300.0f}});
        t.Step(3);
        EXPECT_NEAR(basket->HostTransform().Position().x, c.worldX, 1e-3f);
        t.platform.Push({.kind = engine::PlatformEvent::Kind::PointerUp, .position = {c.screenX, 300.0f}});
        t.Step(3);
    }
    t.platform.Push({.kind = engine::PlatformEvent::Kind::PointerDown, .position = {640.0f, 300.0f}});
    t.Step(3);
    t.platform.Push({.kind = engine::PlatformEvent::Kind::PointerUp, .position = {640.0f, 300.0f}});
    t.Step(3);
    // No finger is down during this half second, so any drift would be the basket's own.
    t.StepSeconds(0.5);
    EXPECT_NEAR(basket->HostTransform().Position().x, 0.0f, 1e-3f) << "lifted, the basket stays";
}

// The last miss allowed ends the game: every piece vanishes, the basket too, and nothing that
// happens after it (a piece in the basket in the same moment, another miss) counts.
TEST_F(CatchTheFood, TheLastMissEndsTheGameOnceAndNothingCountsAfterIt) {
    // Must be set before the pieces fall; two misses then end the game.
    misses->maxMissesAllowed = 2;
    BasketAside();
    for (int frame = 0; frame < 60 * 20 && !spawner->IsGameOver(); ++frame) t.Step();
    ASSERT_TRUE(spawner->IsGameOver());
    EXPECT_EQ(misses->missesText->GetText(), "2 / 2");
    EXPECT_EQ(Falling(), 0);
    for (const auto& food : spawner->foods) EXPECT_EQ(food->HostTransform().Position(), FoodScript::PARKED);
    EXPECT_FALSE(basket->renderer->Enabled());
    EXPECT_FALSE(basket->IsPlaying());

    // The mouth works again and a piece is put right in it, so only the finished game keeps it
    // from counting. The three calls after the steps try the same by hand: a catch, a miss and a
    // second game over.
    basket->mouth->Enabled(true);
    FoodScript& late = *spawner->foods[0];
    late.Activate(4.0f, basket->HostTransform().Position(), spawner->sprites[0]);
    t.Step(3);
    spawner->OnEatingFood();
    misses->UpdateMisses();
    spawner->GameOver();
    // Long enough for the dialog to come, and for a second one to show up if the repeated calls
    // had started it.
    t.StepSeconds(8.0);
    EXPECT_EQ(spawner->Score(), 4);
    EXPECT_EQ(misses->misses, 2);
    EXPECT_EQ(Sounds("catch"), 0);
    ASSERT_EQ(t.Events("minigame_over").size(), 1u);
    EXPECT_EQ(t.Events("minigame_over").back()["score"], 4);
    ASSERT_NE(GameOverDialogBox::Instance(), nullptr);
    EXPECT_TRUE(GameOverDialogBox::Instance()->IsOpen());
}

}  // namespace CatchTheFood_tests
