/*
 * Plays TumbleDown, in which a ball falls down a column of ledges while the view sinks after it
 * and thorns wait at the top. The tests put the ball where they need it, step the physics and read
 * the ledges, coins, score and view. A landing sends the ledges far above to the bottom, so the
 * same fifteen serve the whole column. The fixture stops the view's sinking, and only the test of
 * the view turns it on again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "../common/MiniGamesWorld.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/foundation/CoinCollector.h"
#include "game/minigames/common/GameOverDialogBox.h"
#include "game/minigames/tumbledown/ParentBlock.h"
#include "game/minigames/tumbledown/Player.h"
#include "game/minigames/tumbledown/Reset.h"
#include "game/minigames/tumbledown/SmoothFollow.h"
#include "game/minigames/tumbledown/Spawner.h"

namespace TumbleDown_tests {

using namespace MiniGames::Games::TumbleDown;

struct TumbleDown : test::MiniGamesWorld {
    void SetUp() override {
        MiniGamesWorld::SetUp();
        // Set before the load, because the ball takes over the collector's score when its game
        // starts.
        CoinCollector::UpdateScore(4);
        Go("TumbleDown");
        ASSERT_EQ(Scene(), "TumbleDown");
        ball = Player::Instance();
        column = Spawner::Instance();
        view = SmoothFollow::Instance();
        ASSERT_TRUE(ball && column && view);
        // The thorns stay where they are unless a test moves the view.
        view->fallingSpeed = 0.0f;
    }
    // Sets the velocity too, so the ball does not carry its earlier fall into the new place.
    void Put(glm::vec3 at, glm::vec2 velocity = {0.0f, 0.0f}) {
        ball->HostTransform().Position(at);
        ball->rBody->Velocity(velocity);
    }
    glm::vec3 BallAt() { return ball->HostTransform().Position(); }
    // A coin belongs to the ledge its transform hangs under. Whether it is active is not asked, so
    // a collected coin still under its ledge is counted.
    std::vector<engine::GameObject*> CoinsOf(const ParentBlock& block) {
        std::vector<engine::GameObject*> coins;
        for (const engine::Ref<engine::GameObject>& coin : column->coinPool)
            if (coin && coin->transform.Parent() == &block.HostTransform()) coins.push_back(coin.Get());
        return coins;
    }
    int Sounds(const char* clip) {
        int n = 0;
        for (const auto& e : t.Events("sound_played")) n += e["clip"] == clip;
        return n;
    }

    Player* ball = nullptr;
    Spawner* column = nullptr;
    SmoothFollow* view = nullptr;
};

TEST_F(TumbleDown, TheColumnStartsWithFifteenLedgesTwoApartEachWithOneRockAndACoinBesideIt) {
    ASSERT_EQ(column->objectPool.size(), 15u);
    EXPECT_FLOAT_EQ(column->lastPosY, -30.0f) << "the next ledge goes under the fifteenth";
    for (std::size_t i = 0; i < column->objectPool.size(); ++i) {
        SCOPED_TRACE(i);
        ParentBlock& block = *column->objectPool[i];
        const glm::vec3 at = block.HostTransform().Position();
        // Ledge 0 is at y = 0 and ledge 14 at -28, which leaves -30 for the next one.
        EXPECT_FLOAT_EQ(at.y, -2.0f * static_cast<float>(i));
        // The slack of two speeds at both ends allows for a ledge that has moved a little since it
        // was placed.
        EXPECT_GE(at.x, column->leftConstraint - 2.0f * block.speed);
        EXPECT_LE(at.x, column->rightConstraint + 2.0f * block.speed);
        const bool first = block.Obstacle(0)->ActiveSelf();
        EXPECT_NE(first, block.Obstacle(1)->ActiveSelf()) << "one rock, never two";
        const std::vector<engine::GameObject*> coins = CoinsOf(block);
        ASSERT_EQ(coins.size(), 1u);
        const glm::vec3 rock = block.Obstacle(first ? 0 : 1)->transform.Position();
        const glm::vec3 coin = coins[0]->transform.Position();
        const float apart = std::fabs(coin.x - rock.x);
        // The coin may be on either side of the rock, one or two units off, but never on it.
        EXPECT_TRUE(std::fabs(apart - 1.0f) < 1e-4f || std::fabs(apart - 2.0f) < 1e-4f) << apart;
        EXPECT_FLOAT_EQ(coin.y, at.y + 0.5f);
    }
    // The constraints lie at 30 % and 70 % of the view's width: (0.3 - 0.5) * 12.8 = -2.56 and, on
    // the other side, 2.56.
    EXPECT_NEAR(column->leftConstraint, -0.2f * 12.8f, 1e-3f) << "30 % of the view's width";
    EXPECT_NEAR(column->rightConstraint, 0.2f * 12.8f, 1e-3f);
}

TEST_F(TumbleDown, AboutOneLedgeInTenSlidesBetweenItsEnds) {
    ParentBlock& block = *column->objectPool[5];
    int sliding = 0;
    // One in ten of 2000 draws is 200 on average, with a spread of about 13. The limits of 140 and
    // 260 are more than four times that away, so chance alone hardly ever fails the test.
    for (int n = 0; n < 2000; ++n) {
        column->SpawnTheBoulderAndCoin(block);
        sliding += block.allowedMoving;
    }
    EXPECT_GT(sliding, 140);
    EXPECT_LT(sliding, 260);

    // Forced to slide, the ledge gets 800 frames, a little over 13 seconds, to touch both ends of
    // its path.
    block.allowedMoving = true;
    block.HostTransform().Position({0.0f, -10.0f, 0.0f});
    float lowest = 0.0f, highest = 0.0f;
    for (int frame = 0; frame < 800; ++frame) {
        t.Step();
        const float x = block.HostTransform().Position().x;
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
    }
    EXPECT_NEAR(lowest, ParentBlock::SLIDE_LEFT, 0.02f);
    EXPECT_NEAR(highest, ParentBlock::SLIDE_RIGHT, 0.02f);
}

TEST_F(TumbleDown, LeavingTheViewOnOneSideBringsTheBallBackOnTheOtherAtTheSameHeight) {
    struct Row {
        const char* name;
        float dx;
        bool toLeft;
    };
    for (const Row row : {Row{"out on the right", 0.05f, true}, Row{"out on the left", -0.05f, false}}) {
        SCOPED_TRACE(row.name);
        // The ball is put 0.05 beyond one edge and must be at the opposite one after a single
        // step. The 0.1 allowed in height leaves room for what it falls in that step.
        const float edge = row.dx > 0 ? ball->rightConstraint : ball->leftConstraint;
        const float y = view->HostTransform().Position().y + 1.0f;
        Put({edge + row.dx, y, 0.0f});
        t.Step();
        EXPECT_NEAR(BallAt().x, row.toLeft ? ball->leftConstraint : ball->rightConstraint, 0.05f);
        EXPECT_NEAR(BallAt().y, y, 0.1f);
    }
    EXPECT_NEAR(ball->rightConstraint, 6.4f, 1e-3f) << "the edges of the view";
}

TEST_F(TumbleDown, LandingStopsTheBallAndTakesTheLedgesFarAboveToTheBottom) {
    ParentBlock& landing = *column->objectPool[6];  // at y = -12: the ledges at 0 and -2 are more than 8 above
    const glm::vec3 top = landing.HostTransform().Position();
    const int bops = Sounds("ball_bop");
    // Beside its rock, above the middle of the ledge, coming down fast.
    Put({top.x, top.y + 0.8f, 0.0f}, {0.0f, -4.0f});
    // Gives the ball up to half a second to land and stops at the first new bop, so the checks
    // below see the moment of landing.
    for (int frame = 0; frame < 30 && Sounds("ball_bop") == bops; ++frame) t.Step();
    ASSERT_GT(Sounds("ball_bop"), bops) << "it landed";
    EXPECT_LT(std::fabs(ball->rBody->Velocity().y), 0.5f) << "stopped on the ledge";
    // The set drops duplicates, so its match with fifteen expected heights also proves that no two
    // ledges share a place.
    std::set<float> heights;
    for (const engine::Ref<ParentBlock>& block : column->objectPool) {
        EXPECT_TRUE(block->Host().ActiveSelf());
        heights.insert(block->HostTransform().Position().y);
    }
    std::set<float> expected;
    // From -4 to -32. The ledge at -4 is exactly 8 above the landing at -12, not more, and
    // therefore stays.
    for (int i = 2; i < 17; ++i) expected.insert(-2.0f * static_cast<float>(i));
    EXPECT_EQ(heights, expected) << "0 and -2 went to -30 and -32";
    EXPECT_FLOAT_EQ(column->lastPosY, -34.0f);
    // A ledge moved to the bottom is furnished anew and must not keep its old coin beside a new
    // one.
    for (const engine::Ref<ParentBlock>& block : column->objectPool) EXPECT_LE(CoinsOf(*block).size(), 1u);
}

TEST_F(TumbleDown, CoinsScoreTheThornsEndTheGameOnceAndAgainStartsAtOnceWithTheScore) {
    EXPECT_EQ(ball->Score(), 4) << "the score goes on from the games before";
    // Looks for an active coin on a ledge further down the column; the last match in the pool is
    // the one used.
    engine::GameObject* coin = nullptr;
    for (const engine::Ref<engine::GameObject>& c : column->coinPool)
        if (c->ActiveInHierarchy() && c->transform.Position().y < -5.0f) coin = c.Get();
    ASSERT_NE(coin, nullptr);
    Put(coin->transform.Position());
    t.Step(3);
    EXPECT_EQ(ball->Score(), 5);
    EXPECT_EQ(CoinCollector::GetScore(), 5);
    EXPECT_EQ(ball->_scoreText->GetText(), "5");
    EXPECT_FALSE(coin->ActiveSelf());
    EXPECT_EQ(Sounds("coin_bling"), 1);

    // Viewport y = 1 is the upper edge of the view, where the thorns hang; half a unit below it
    // the ball touches them.
    const float top = engine::Camera::Main()->ViewportToWorldPoint({0.5f, 1.0f, 0.0f}).y;
    Put({0.0f, top - 0.5f, 0.0f});
    t.Step(3);
    EXPECT_TRUE(ball->IsOver());
    ASSERT_EQ(t.Events("minigame_over").size(), 1u);
    EXPECT_EQ(t.Events("minigame_over").back()["score"], 5);
    ASSERT_NE(GameOverDialogBox::Instance(), nullptr);

    // Caught in the thorns: nothing counts any more, and it stays.
    engine::GameObject* another = nullptr;
    for (const engine::Ref<engine::GameObject>& c : column->coinPool)
        if (c->ActiveInHierarchy()) another = c.Get();
    ASSERT_NE(another, nullptr);
    // With the game over, the ball is put on a coin that is still active and then into the thorns
    // again. Neither the score nor the number of events may change.
    Put(another->transform.Position());
    t.Step(5);
    Put({0.0f, top - 0.5f, 0.0f});
    t.Step(5);
    EXPECT_EQ(ball->Score(), 5);
    EXPECT_EQ(t.Events("minigame_over").size(), 1u);

    // Counted just before the restart, so only a break asked for by the restart itself would make
    // a difference.
    const int breaksBefore = breaks.asked;
    engine::GameObject* canvas = t.runtime.GetScenes().ActiveScene().Find("GameCanvas");
    ASSERT_NE(canvas, nullptr);
    canvas->GetComponent<Reset>()->Restart();
    SettleLoad();
    EXPECT_EQ(breaks.asked, breaksBefore) << "straight in again, no break";
    EXPECT_EQ(Scene(), "TumbleDown");
    // The ball, column and view pointers belong to the scene before the restart, so the new player
    // is asked for. Its score is the 4 from the start plus one coin.
    ASSERT_NE(Player::Instance(), nullptr);
    EXPECT_FALSE(Player::Instance()->IsOver());
    EXPECT_EQ(Player::Instance()->Score(), 5);
}

TEST_F(TumbleDown, TheViewSinksByItselfCatchesUpWhenTheBallIsLowAndSinksAgainOnceNear) {
    view->fallingSpeed = 0.012f;
    // The ball held still, out of the way of the ledges.
    ball->rBody->Enabled(false);
    const float y0 = view->HostTransform().Position().y;
    // The falling speed is a distance per step: ten steps lower the view by 0.12.
    t.Step(10);
    EXPECT_NEAR(view->HostTransform().Position().y, y0 - 10 * 0.012f, 1e-4f);

    // The body has to be on again for the ball to touch the catch near the bottom; x = 6 keeps it
    // beside the ledges.
    ball->rBody->Enabled(true);
    const float bottom = engine::Camera::Main()->ViewportToWorldPoint({0.5f, 0.0f, 0.0f}).y;
    Put({6.0f, bottom + 1.2f, 0.0f});
    t.Step();
    t.Step();
    EXPECT_TRUE(view->allowed) << "the ball reached the catch near the bottom";

    // Frozen again, so the view closes in on a fixed height and not on a falling ball.
    ball->rBody->Enabled(false);
    const float ballY = BallAt().y;
    float previous = view->HostTransform().Position().y;
    int frames = 0;
    // The limit of 300 frames keeps the test from hanging if the view never gets near the ball;
    // the check after the loop then fails.
    while (view->allowed && frames < 300) {
        t.Step();
        const float now = view->HostTransform().Position().y;
        ASSERT_LE(now, previous + 1e-5f) << "it only goes down towards the ball";
        previous = now;
        ++frames;
    }
    EXPECT_FALSE(view->allowed);
    EXPECT_LT(std::fabs(view->HostTransform().Position().y - ballY), 1.0f);
    EXPECT_GT(frames, 10) << "smoothly, not in one jump";
    EXPECT_EQ(view->HostTransform().Position().x, 0.0f) << "x is locked";
    // previous holds the height at which the chase ended, so this step must lower the view by one
    // plain falling speed.
    t.Step();
    EXPECT_NEAR(view->HostTransform().Position().y, previous - 0.012f, 1e-4f) << "sinking again";
}

}  // namespace TumbleDown_tests
