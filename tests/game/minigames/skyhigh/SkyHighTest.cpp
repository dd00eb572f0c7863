/*
 * Plays SkyHigh in the booted game: clouds and coins are dropped on the player, keys are held, and
 * the score, hits, texts, sounds and the game over event are read back. The fixture switches the
 * spawner off and clears what has already risen, so a test meets just the things it drops itself.
 * The spawning test switches the spawner on again. The running score lives in CoinCollector,
 * outlasts a scene load and is what a new game starts from.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ranges>
#include <vector>

#include "../common/MiniGamesWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/ui/Text.h"
#include "game/foundation/CoinCollector.h"
#include "game/minigames/common/GameOverDialogBox.h"
#include "game/minigames/common/MiniGamesManager.h"
#include "game/minigames/skyhigh/MovingObject.h"
#include "game/minigames/skyhigh/SkyHigh_Player.h"
#include "game/minigames/skyhigh/Spawner.h"

namespace SkyHigh_tests {

using namespace MiniGames::Games::SkyHigh;

struct SkyHigh : test::MiniGamesWorld {
    void SetUp() override {
        MiniGamesWorld::SetUp();
        // Has to come before the scene loads, because the player takes his starting score from the
        // collector; the 7 shows up in the tests as the score before any coin.
        CoinCollector::UpdateScore(7);
        Go("SkyHigh");
        ASSERT_EQ(Scene(), "SkyHigh");
        boy = SkyHigh_Player::Instance();
        ASSERT_NE(boy, nullptr);
        // The test brings every cloud and coin itself.
        if (Spawner* spawner = Spawner::Instance()) spawner->Enabled(false);
        for (MovingObject* thing : Rising()) t.runtime.Destroy(thing->Host());
        t.Step();
    }
    engine::Scene& World() { return t.runtime.GetScenes().ActiveScene(); }
    // Finds the clouds and coins among the scene's root objects. Those already marked for
    // destruction are left out, so a thing that was just touched does not count as still there.
    std::vector<MovingObject*> Rising() {
        std::vector<MovingObject*> all;
        for (engine::GameObject* object : World().RootObjects())
            if (auto* thing = object->GetComponent<MovingObject>(); thing && !object->IsBeingDestroyed()) all.push_back(thing);
        return all;
    }
    /// A cloud or a coin right on the boy, as the spawner makes them.
    void Drop(bool coin) {
        Spawner& spawner = *Spawner::Instance();
        (coin ? spawner.coin : spawner.cloud)(World(), boy->HostTransform().Position());
    }
    // Only queues the event: it takes effect in the next step, and the key stays down until a call
    // with false.
    void Hold(engine::Key key, bool down) {
        t.platform.Push({.kind = down ? engine::PlatformEvent::Kind::KeyDown : engine::PlatformEvent::Kind::KeyUp, .key = key});
    }
    int Sounds(const char* clip) {
        int n = 0;
        for (const auto& e : t.Events("sound_played")) n += e["clip"] == clip;
        return n;
    }

    SkyHigh_Player* boy = nullptr;
};

TEST_F(SkyHigh, CoinsAddToTheCollectedScoreAndTheFifthCloudEndsTheGameOnce) {
    EXPECT_EQ(boy->Score(), 7) << "the score goes on from the games before";
    EXPECT_EQ(boy->_hitsText->GetText(), "0/5");
    Drop(true);
    t.StepSeconds(0.1);
    EXPECT_EQ(boy->Score(), 8);
    EXPECT_EQ(CoinCollector::GetScore(), 8);
    EXPECT_EQ(boy->_scoreText->GetText(), "8");
    EXPECT_TRUE(Rising().empty()) << "what he touches is gone";
    // Each round checks that the game still runs before its cloud falls, so an end at the fourth
    // hit would fail here as well as a missing one at the fifth.
    for (int hit = 1; hit <= 5; ++hit) {
        SCOPED_TRACE(hit);
        EXPECT_FALSE(boy->IsOver());
        Drop(false);
        t.StepSeconds(0.1);
        EXPECT_EQ(boy->Hits(), hit);
        EXPECT_EQ(boy->_hitsText->GetText(), std::to_string(hit) + "/5");
    }
    EXPECT_TRUE(boy->IsOver());
    EXPECT_EQ(Sounds("coin_bling"), 1);
    EXPECT_EQ(Sounds("cloud_puff"), 5);
    ASSERT_EQ(t.Events("minigame_over").size(), 1u);
    EXPECT_EQ(t.Events("minigame_over").back()["score"], 8);
    ASSERT_NE(GameOverDialogBox::Instance(), nullptr);
    EXPECT_TRUE(GameOverDialogBox::Instance()->IsOpen());

    // Behind the dialog nothing counts any more, and he no longer steers.
    const glm::vec3 at = boy->HostTransform().Position();
    // Both things land right on him and the key is held for half a second, so a sixth hit, a ninth
    // point or any movement would show. The position is compared exactly.
    Drop(false);
    Drop(true);
    Hold(engine::Key::Right, true);
    t.StepSeconds(0.5);
    EXPECT_EQ(boy->Hits(), 5);
    EXPECT_EQ(boy->Score(), 8);
    EXPECT_EQ(boy->HostTransform().Position(), at);
    EXPECT_EQ(t.Events("minigame_over").size(), 1u);
}

// Four clouds bring him to 4 of 5 hits, then a cloud and a coin touch him together. The cloud ends
// the game first, so the coin must leave 7 points in the player, the collector and the event, and
// make no sound.
TEST_F(SkyHigh, ACoinTouchedInTheSameStepAsTheLastCloudDoesNotScoreAfterTheEnd) {
    for (int hit = 1; hit < 5; ++hit) {
        Drop(false);
        t.StepSeconds(0.1);
    }
    ASSERT_EQ(boy->Hits(), 4);
    // The cloud first, so its touch is handed out before the coin's in the same step.
    Drop(false);
    Drop(true);
    t.StepSeconds(0.1);
    EXPECT_TRUE(boy->IsOver());
    EXPECT_EQ(boy->Score(), 7);
    EXPECT_EQ(CoinCollector::GetScore(), 7);
    EXPECT_EQ(t.Events("minigame_over").back()["score"], 7);
    EXPECT_EQ(Sounds("coin_bling"), 0);
}

TEST_F(SkyHigh, TheArrowKeysSteerHimAcrossTheViewButNeverPastItsEdges) {
    const float x0 = boy->HostTransform().Position().x;
    Hold(engine::Key::Right, true);
    t.Step();
    t.Step();
    // The speed is a distance per step, not per second: two steps with the key held move him by
    // exactly twice its value.
    EXPECT_NEAR(boy->HostTransform().Position().x - x0, 2.0f * boy->speed, 1e-4f) << "a fixed step a frame";
    t.StepSeconds(4.0);
    EXPECT_FLOAT_EQ(boy->HostTransform().Position().x, boy->RightMargin());
    EXPECT_GT(boy->RightMargin(), 5.0f) << "the whole width of the view is his";
    Hold(engine::Key::Right, false);
    Hold(engine::Key::Left, true);
    // Longer than the run to the right, since he now has to cross the whole width and not just
    // half of it.
    t.StepSeconds(6.0);
    EXPECT_FLOAT_EQ(boy->HostTransform().Position().x, boy->LeftMargin());
    EXPECT_NEAR(boy->LeftMargin(), -boy->RightMargin(), 1e-4f);
}

TEST_F(SkyHigh, APairRisesEveryThreeSecondsFromTwoLanesAndLeavesAtTheTop) {
    Spawner& spawner = *Spawner::Instance();
    spawner.Enabled(true);
    // Starts the spawning with its first pair at once: the loop below looks before it steps and
    // still finds that pair in frame 0.
    spawner.InitiateTheSpawning(spawner.enemyRespawnTime, true);
    // Out of his way: only the spawning and the rising are watched here.
    boy->collider->Enabled(false);
    struct Seen {
        int firstFrame;
        float startX, startY, highest;
        bool coin;
    };
    std::map<std::uint64_t, Seen> seen;
    // Eleven seconds at 60 frames each: long enough for the pair at 9 seconds and too short for
    // one at 12, so four pairs make eight things.
    for (int frame = 0; frame < 11 * 60; ++frame) {
        for (MovingObject* thing : Rising()) {
            const glm::vec3 at = thing->HostTransform().Position();
            // An entry is made only the first time an id is seen, so firstFrame and the start
            // position stay as they were while highest keeps growing.
            auto [it, fresh] = seen.try_emplace(thing->Host().InstanceId(), Seen{frame, at.x, at.y, at.y, thing->IsCoin()});
            it->second.highest = std::max(it->second.highest, at.y);
        }
        t.Step();
    }
    // At 0, 3, 6 and 9 seconds: a cloud and a coin each time, side by side in two lanes.
    std::map<int, std::vector<Seen>> byStart;
    for (const Seen& s : seen | std::views::values) byStart[s.firstFrame].push_back(s);
    ASSERT_EQ(seen.size(), 8u);
    ASSERT_EQ(byStart.size(), 4u);
    EXPECT_EQ(byStart.begin()->first, 0) << "the first pair at once";
    EXPECT_EQ(std::next(byStart.begin())->first, 3 * 60);
    for (const std::vector<Seen>& pair : byStart | std::views::values) {
        ASSERT_EQ(pair.size(), 2u);
        EXPECT_NE(pair[0].coin, pair[1].coin);
        EXPECT_NE(pair[0].startX, pair[1].startX);
    }
    for (const Seen& s : seen | std::views::values) {
        EXPECT_LT(s.startY, -3.6f) << "they come into sight from below";
        EXPECT_LT(s.highest, MovingObject::TOP + spawner.enemyRespawnTime) << "gone above the top";
    }
    int gone = 0;
    // Counts the things that got to within 0.1 of TOP; four of them are two whole pairs.
    for (const Seen& s : seen | std::views::values) gone += s.highest > MovingObject::TOP - 0.1f;
    EXPECT_GE(gone, 4) << "the first pairs have risen out of the view and gone";
    // The lanes are drawn at random, so one pair proves little; forty draws must all give the
    // cloud and the coin different lanes.
    for (int n = 0; n < 40; ++n) {
        spawner.SpawnPair();
        EXPECT_NE(spawner.randomSky, spawner.randomCoin);
    }
}

TEST_F(SkyHigh, AfterGameOverAgainStartsANewGameWithTheScoreSoFar) {
    Drop(true);
    t.StepSeconds(0.1);
    // One cloud is now enough to end the game.
    boy->maxHits = 1;
    Drop(false);
    t.StepSeconds(0.5);
    ASSERT_TRUE(boy->IsOver());
    GameOverDialogBox::Instance()->OnRestartClick();
    // The restart waits for the ad break, which the fixture holds; the new scene loads only once
    // its callback runs.
    breaks.Finish();
    SettleLoad();
    EXPECT_EQ(Scene(), "SkyHigh");
    // Asks for the instance again because boy points into the scene that was just replaced. The
    // score is 7 plus the one coin, while the hits start from 0.
    ASSERT_NE(SkyHigh_Player::Instance(), nullptr);
    EXPECT_FALSE(SkyHigh_Player::Instance()->IsOver());
    EXPECT_EQ(SkyHigh_Player::Instance()->Score(), 8);
    EXPECT_EQ(SkyHigh_Player::Instance()->Hits(), 0);
}

}  // namespace SkyHigh_tests
