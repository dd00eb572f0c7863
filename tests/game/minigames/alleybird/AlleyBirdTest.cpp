/*
 * Plays the AlleyBird scene step by step and checks jumping, walls, floor recycling, enemies,
 * coins and the end of the game. The fixture enters the scene with a score of 7 already collected,
 * then finds the bird and the pool of floors. Most tests empty the floors first, place one enemy
 * or coin where they want it, and step the runtime so that physics can report the contact. Sounds
 * and the end of the game are read from the recorded events, which pile up until the trace is
 * cleared.
 */
#include <gtest/gtest.h>

#include "../common/MiniGamesWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/foundation/CoinCollector.h"
#include "game/minigames/alleybird/BaseObjectPoolScript.h"
#include "game/minigames/alleybird/Block.h"
#include "game/minigames/alleybird/Player.h"
#include "game/minigames/alleybird/RedEnemy.h"
#include "game/minigames/common/GameOverDialogBox.h"
#include "game/minigames/common/MiniGamesManager.h"

namespace AlleyBird_tests {

using namespace MiniGames::Games::AlleyBird;

struct AlleyBird : test::MiniGamesWorld {
    void SetUp() override {
        MiniGamesWorld::SetUp();
        // Set before the scene is entered, because the bird takes its starting score from the
        // collector.
        CoinCollector::UpdateScore(7);
        Go("AlleyBird");
        ASSERT_EQ(Scene(), "AlleyBird");
        bird = Player::Instance();
        pool = t.runtime.GetScenes().ActiveScene().Find("Floors")->GetComponent<BaseObjectPoolScript>();
        ASSERT_TRUE(bird && pool);
    }
    /// Nothing on any floor: only what a test puts there.
    void ClearFloors() {
        for (const auto& floor : pool->Platforms()) floor->Init();
    }
    Block& Floor(std::size_t i) { return *pool->Platforms()[i].Get(); }
    /// The enemy or coin of the floor the bird stands on, switched on right where the bird is.
    engine::GameObject& OnTheBird(engine::GameObject& thing) {
        // The thing and the bird now overlap, but nothing has happened yet: callers step the
        // runtime before they look at the result.
        thing.SetActive(true);
        thing.transform.Position(bird->HostTransform().Position());
        return thing;
    }
    engine::GameObject& Child(Block& floor, const char* name) { return *floor.Host().FindChild(name); }
    int Sounds(const std::string& clip) {
        int n = 0;
        // The comparison adds 0 or 1, and the player name keeps sounds from elsewhere out of the
        // count.
        for (const auto& e : t.Events("sound_played")) n += e["clip"] == clip && e["player"] == "AlleyBird";
        return n;
    }

    // Both pointers belong to the loaded scene and must be fetched again after a restart.
    Player* bird = nullptr;
    BaseObjectPoolScript* pool = nullptr;
};

TEST_F(AlleyBird, TwoJumpsAtMostThenLandingOnTheFloorAboveGivesBothBack) {
    ClearFloors();
    // Gives the bird time to settle on the lowest floor, so the first jump starts from standing.
    t.StepSeconds(0.3);
    EXPECT_FALSE(bird->IsFlying());
    EXPECT_EQ(bird->LastFloor(), &Floor(0).Host());
    bird->Jump();
    t.StepSeconds(0.25);
    bird->Jump();
    // Read with no step before the third jump, so gravity cannot change it and any difference
    // would come from that jump.
    const float lift = bird->body->Velocity().y;
    bird->Jump();
    EXPECT_EQ(bird->DoubleJumpNumber(), 2);
    EXPECT_FLOAT_EQ(bird->body->Velocity().y, lift) << "a third jump in the air does nothing";
    EXPECT_EQ(Sounds("jump"), 2);

    // Long enough to rise, fall and land, after which the jump count must be back at 0.
    t.StepSeconds(1.5);
    EXPECT_FALSE(bird->IsFlying());
    EXPECT_EQ(bird->DoubleJumpNumber(), 0);
    ASSERT_NE(bird->LastFloor(), &Floor(0).Host()) << "it went up through the floors and landed on one";
    // The floor it rests on is at least one spacing above the lowest; the 0.01 allows for
    // rounding.
    EXPECT_GT(bird->LastFloor()->transform.Position().y, Floor(0).Top() + pool->spaceAmount - 0.01f);
    EXPECT_NEAR(bird->Feet(), bird->LastFloor()->transform.Position().y, 0.06f);
    bird->Jump();
    EXPECT_EQ(bird->DoubleJumpNumber(), 1) << "both jumps are back after landing";
}

TEST_F(AlleyBird, AWallTurnsTheBirdBackAndMirrorsItWithinAStep) {
    ClearFloors();
    const float speed = bird->playerSpeed;
    ASSERT_GT(speed, 0.0f);
    float turnedAt = 0.0f;
    // The wall shows itself by the sign of the speed. `turnedAt` is taken before each step, so
    // after the loop it holds the last place before the turn. The 600 frames keep a bird that
    // fails to turn from hanging the test.
    for (int frame = 0; frame < 600 && bird->playerSpeed > 0.0f; ++frame) {
        turnedAt = bird->HostTransform().Position().x;
        t.Step();
    }
    EXPECT_FLOAT_EQ(bird->playerSpeed, -speed);
    EXPECT_TRUE(bird->renderer->flipX);
    // The wall stands a little outside XMax, so a turn at or before XMax would be too early.
    EXPECT_GT(turnedAt, pool->XMax()) << "it turned at the right wall, not before";
    t.StepSeconds(0.5);
    EXPECT_LT(bird->HostTransform().Position().x, turnedAt);
}

TEST_F(AlleyBird, TheFirstTwoFloorsAreBareAndClimbedFloorsComeBackOnTopWithOneEnemyAtMost) {
    const auto& floors = pool->Platforms();
    ASSERT_EQ(floors.size(), 12u);
    // Gives the number of enemies switched on and whether the coin is on, which lets a bare floor
    // be compared with {0, false}.
    auto onFloor = [](const Block& floor) {
        int enemies = 0;
        for (const auto& e : floor.enemies) enemies += e->ActiveSelf();
        return std::pair{enemies, floor.coin->ActiveSelf()};
    };
    for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(onFloor(Floor(i)), (std::pair{0, false}));
    for (std::size_t i = 1; i < floors.size(); ++i) EXPECT_FLOAT_EQ(Floor(i).Top() - Floor(i - 1).Top(), pool->spaceAmount);

    // The bird carried far up: every floor more than the recycling distance below it goes on top.
    int withEnemy = 0, withCoin = 0, moved = 0;
    for (int round = 0; round < 40; ++round) {
        const float top = floors.back()->Top();
        // Half a unit past the recycling distance above the lowest floor, so that floor is due to
        // move. The new top must then lie exactly one spacing above the old one.
        bird->HostTransform().Position({0.0f, floors.front()->Top() + pool->recycleOffset + 0.5f, 0.0f});
        // Stops a fall left over from the round before from carrying the bird away from the height
        // just set.
        bird->body->Velocity({0.0f, 0.0f});
        t.Step(2);
        Block& last = *floors.back().Get();
        EXPECT_FLOAT_EQ(last.Top(), top + pool->spaceAmount);
        const auto [enemies, coin] = onFloor(last);
        EXPECT_LE(enemies, 1);
        withEnemy += enemies;
        withCoin += coin;
        ++moved;
    }
    // The draw is random, so the bounds are wide: with 40 moved floors, 40 / 5 is 8 and 40 * 4 / 5
    // is 32, and 9 to 31 enemies or coins pass.
    EXPECT_GT(withEnemy, moved / 5) << "about half of the floors hold an enemy";
    EXPECT_LT(withEnemy, moved * 4 / 5);
    EXPECT_GT(withCoin, moved / 5);
    EXPECT_LT(withCoin, moved * 4 / 5);
}

TEST_F(AlleyBird, ACrabTurnsBackAtAWall) {
    ClearFloors();
    engine::GameObject& crab = Child(Floor(3), "RedEnemy");
    crab.SetActive(true);
    RedEnemy& walker = *crab.GetComponent<RedEnemy>();
    // Forces the crab to walk left whichever way it was set to start, as it is placed near the
    // left wall.
    walker.enemySpeed = -std::abs(walker.enemySpeed);
    crab.transform.LocalPosition({pool->XMin(), 0.0f, 0.0f});
    for (int frame = 0; frame < 600 && walker.enemySpeed < 0.0f; ++frame) t.Step();
    EXPECT_GT(walker.enemySpeed, 0.0f);
    EXPECT_FALSE(walker.renderer->flipX);
    // XMin is not the wall itself; the crab may go past it, but by less than 1.5 units.
    EXPECT_GT(crab.transform.Position().x, pool->XMin() - 1.5f) << "it turned at the wall";
}

TEST_F(AlleyBird, EachCoinAddsOneToTheCollectedScore) {
    ClearFloors();
    t.Step();
    EXPECT_EQ(bird->Score(), 7) << "the score goes on from the games before";
    // The lowest floor's own coin is moved onto the bird, so the usual contact collects it rather
    // than a direct call.
    engine::GameObject& coin = OnTheBird(Child(Floor(0), "Coin"));
    t.Step(2);
    EXPECT_EQ(bird->Score(), 8);
    EXPECT_FALSE(coin.ActiveSelf());
    EXPECT_EQ(bird->_scoreText->GetText(), "8");
    EXPECT_EQ(CoinCollector::GetScore(), 8);
    EXPECT_EQ(Sounds("coin"), 1);
}

// The bird tumbles for a second after a hit: whatever it meets then neither scores nor ends
// the game again, taps do nothing, and the dialog comes once, a second after the hit.
TEST_F(AlleyBird, AnEnemyEndsTheGameOnceAndNothingCountsWhileTheBirdTumbles) {
    struct Case {
        const char* enemy;
    };
    for (const Case c : {Case{"BlueEnemy"}, Case{"RedEnemy"}}) {
        SCOPED_TRACE(c.enemy);
        ClearFloors();
        t.Step();
        // Taken before the hit, as the later check is that taps during the tumble add no jump
        // sound to this number.
        const int jumps = Sounds("jump");
        OnTheBird(Child(Floor(0), c.enemy));
        t.Step(2);
        ASSERT_TRUE(bird->IsDead());
        EXPECT_EQ(Sounds("bump"), 1);
        EXPECT_EQ(bird->playerSpeed, 0.0f);

        // Tumbling through a crab, a hedgehog and a coin, with taps on the way.
        t.StepSeconds(0.2);
        // Taken from the next floor up, since the lowest floor's enemy has already been used for
        // the hit.
        OnTheBird(Child(Floor(1), "RedEnemy"));
        t.Step(2);
        OnTheBird(Child(Floor(1), "BlueEnemy"));
        t.Step(2);
        OnTheBird(Child(Floor(1), "Coin"));
        // A tap is tried both ways, as a key through the platform and as a direct call to Jump,
        // because either could slip past the dead bird.
        t.platform.Push({.kind = engine::PlatformEvent::Kind::KeyDown, .key = engine::Key::Space});
        t.Step(2);
        bird->Jump();
        EXPECT_EQ(Sounds("bump"), 1) << "it dies once";
        EXPECT_EQ(Sounds("jump"), jumps);
        EXPECT_EQ(Sounds("coin"), 0);
        EXPECT_EQ(bird->Score(), 7);
        EXPECT_EQ(t.Events("minigame_over").size(), 0u) << "the dialog waits a second";

        // Together with the 0.2 seconds and the six single steps above, this passes the one-second
        // wait. The two seconds further on show that no second report follows.
        t.StepSeconds(0.75);
        ASSERT_EQ(t.Events("minigame_over").size(), 1u);
        EXPECT_EQ(t.Events("minigame_over").back()["score"], 7);
        ASSERT_NE(GameOverDialogBox::Instance(), nullptr);
        EXPECT_TRUE(GameOverDialogBox::Instance()->IsOpen());
        t.StepSeconds(2.0);
        EXPECT_EQ(t.Events("minigame_over").size(), 1u);

        // Again: a new game from the same score.
        GameOverDialogBox::Instance()->OnRestartClick();
        // The restart waits for the break, so the scene loads only once it is finished.
        breaks.Finish();
        SettleLoad();
        ASSERT_EQ(Scene(), "AlleyBird");
        // The reload replaced the scene, so the old bird and pool must not be touched any more.
        bird = Player::Instance();
        pool = t.runtime.GetScenes().ActiveScene().Find("Floors")->GetComponent<BaseObjectPoolScript>();
        t.Step();
        EXPECT_FALSE(bird->IsDead());
        EXPECT_EQ(bird->Score(), 7);
        // Without this the next enemy would find the bump and the game over of this one still
        // counted.
        t.trace.clear();
    }
}

}  // namespace AlleyBird_tests
