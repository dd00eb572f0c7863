/*
 * Checks what surrounds the mini games: the wall of cards, the help panel, the break before a
 * game, the way home, game over and the turning of a score into coins. The usual path is a tap on
 * a card, the help on the first visit, a request for a break, and the scene load once that break
 * is finished. The tests hold the break open until they finish it themselves, so they can look at
 * the state in between. After a load, objects are fetched again through their Instance functions,
 * as the earlier ones went with their scene.
 */
#include <gtest/gtest.h>

#include "MiniGamesWorld.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "game/boot/SceneTable.h"
#include "game/economy/bonuses/ClaimBonusDialogBox.h"
#include "game/foundation/CoinCollector.h"
#include "game/foundation/LocalStorage.h"
#include "game/minigames/common/EquidistantFromCameraEdges.h"
#include "game/minigames/common/GameOverDialogBox.h"
#include "game/minigames/common/HowToPlayPanel.h"
#include "game/minigames/common/MiniGameInfo.h"
#include "game/minigames/common/MiniGamesManager.h"
#include "game/minigames/common/MiniGamesWallPanel.h"
#include "game/minigames/common/MiniGamesWallView.h"
#include "game/minigames/stopthelock/GameManager.h"

namespace {

using test::MiniGamesWorld;

struct MiniGamesWall : MiniGamesWorld {
    MiniGameInfo& Card(const std::string& scene) {
        // The search takes in inactive objects, so a card is found even while the wall is closed.
        // A missing card throws, because a reference has no empty value to return.
        for (MiniGameInfo* card : MiniGamesWallPanel::Instance()->Host().GetComponentsInChildren<MiniGameInfo>(true))
            if (card->sceneName == scene) return *card;
        throw std::runtime_error("no card for " + scene);
    }
    HowToPlayPanel& Help() { return *HowToPlayPanel::Instance(); }
    /// Opens the wall and taps the card, as the child does.
    void TapCard(const std::string& scene) {
        // The wall is opened and given a step before the tap, and the step after it lets the panel
        // react.
        MiniGamesWallPanel::Instance()->OpenPanel();
        t.Step();
        Card(scene).OnIconClick();
        t.Step();
    }
};

TEST_F(MiniGamesWall, TheFirstTapShowsHowToPlayWithNoBreakAndItsOkStartsTheGameAfterTheBreak) {
    TapCard("StopTheLock");
    EXPECT_TRUE(Help().IsOpen());
    EXPECT_EQ(breaks.asked, 0) << "no break before the help";
    EXPECT_EQ(Help().picture->sprite, Card("StopTheLock").howToPlay);

    Help().OnOkClick();
    EXPECT_FALSE(Help().IsOpen());
    EXPECT_EQ(breaks.asked, 1);
    // A full second goes by with the break still open, which shows that nothing but its end starts
    // the load.
    t.StepSeconds(1.0);
    EXPECT_EQ(Scene(), "Start") << "the game waits for the break";
    breaks.Finish();
    SettleLoad();
    EXPECT_EQ(Scene(), "StopTheLock");

    // Home again: the second tap goes straight to the break.
    Go("Start");
    TapCard("StopTheLock");
    EXPECT_FALSE(Help().IsOpen());
    // One more than before: the card asked for its break at once, with no OK in between, because
    // the help had been seen.
    EXPECT_EQ(breaks.asked, 2);
    breaks.Finish();
    SettleLoad();
    EXPECT_EQ(Scene(), "StopTheLock");
}

TEST_F(MiniGamesWall, AHelpClosedByTheBackKeyStartsNothingButTheHelpCountsAsSeen) {
    TapCard("StopTheLock");
    ASSERT_TRUE(Help().IsOpen());
    BackKey();
    EXPECT_FALSE(Help().IsOpen());
    EXPECT_TRUE(MiniGamesWallPanel::Instance()->IsOpen()) << "one back key closes one thing";
    EXPECT_EQ(breaks.asked, 0);
    EXPECT_TRUE(Card("StopTheLock").HasClickedHelp());
    // The mark is saved under the scene name and a suffix, so it can be read without the card and
    // each game has its own.
    EXPECT_TRUE(LocalStorage::GetBool(std::string("StopTheLock") + MiniGameInfo::CLICKHELPSUFFIX));
}

TEST_F(MiniGamesWall, TheHelpButtonShowsHowToPlayAgainAndItsOkStartsNothing) {
    TapCard("StopTheLock");
    Help().OnOkClick();
    // Forgets what the break would do when finished, so the game asked for by the first OK does
    // not start and the wall stays in place.
    breaks.complete = nullptr;
    Card("StopTheLock").OnHelpClick(false);
    ASSERT_TRUE(Help().IsOpen());
    Help().OnOkClick();
    // Still the one request from the first OK; an OK on help opened by the button adds none.
    EXPECT_EQ(breaks.asked, 1);
}

// A card whose game has its scene is played; one whose game is not in the game yet says so and
// does nothing else.
TEST_F(MiniGamesWall, EveryCardIsPlayableOrSaysComingSoonAndDoesNothingElse) {
    MiniGamesWallPanel::Instance()->OpenPanel();
    t.Step();
    for (const MiniGamesWallView::Card& row : MiniGamesWallView::Cards()) {
        SCOPED_TRACE(row.scene);
        MiniGameInfo& card = Card(row.scene);
        // The scene table decides: a card counts as playable exactly when its scene is listed
        // there.
        const bool there = game::FindScene(row.scene) != nullptr;
        EXPECT_EQ(card.IsComingSoon(), !there);
        EXPECT_EQ(card.comingSoonSign->ActiveSelf(), !there);
        EXPECT_EQ(card.helpButton->ActiveSelf(), there);
        if (there) continue;
        // Several cards may be coming soon and their events pile up, so each tap is measured
        // against the count just before it.
        const std::size_t said = t.Events("minigame_coming_soon").size();
        card.OnIconClick();
        t.Step();
        EXPECT_EQ(t.Events("minigame_coming_soon").size(), said + 1);
        EXPECT_EQ(t.Events("sound_played").back()["clip"], "game_coming_soon");
        EXPECT_FALSE(Help().IsOpen());
        EXPECT_FALSE(card.HasClickedHelp());
    }
    EXPECT_EQ(breaks.asked, 0);
}

TEST(MiniGamesWallTable, EveryGameWithAHelpStripHasItsSceneInTheTable) {
    for (const MiniGamesWallView::Card& card : MiniGamesWallView::Cards()) {
        SCOPED_TRACE(card.scene);
        // Holds both ways: a help picture without a scene fails, and so does a scene without a
        // help picture.
        EXPECT_EQ(std::string(card.help).empty(), game::FindScene(card.scene) == nullptr)
            << "a game that can be played shows how; one that cannot yet is coming soon";
    }
}

/// In Stop the Lock, reached straight from the room.
struct InAMiniGame : MiniGamesWorld {
    void SetUp() override {
        MiniGamesWorld::SetUp();
        Go("StopTheLock");
        ASSERT_EQ(Scene(), "StopTheLock");
        // Belongs to the scene loaded here. Tests that load another must ask for the instance
        // again.
        frame = MiniGamesManager::Instance();
        ASSERT_NE(frame, nullptr);
    }
    // Hidden dialogs count too, so a second copy could not go unnoticed by being closed.
    int Dialogs() { return static_cast<int>(frame->Host().GetComponentsInChildren<GameOverDialogBox>(true).size()); }
    MiniGamesManager* frame = nullptr;
};

TEST_F(InAMiniGame, TheBackKeyInPlaySilencesEveryGameSoundBeforeGoingHome) {
    // A sound on a switched-off object is the case a search of active objects would miss, so one
    // is made on purpose.
    engine::GameObject& off = frame->audioSourceParentObj->CreateChild("Off");
    engine::AudioSource& hidden = off.AddComponent<engine::AudioSource>();
    off.SetActive(false);
    BackKey();
    // Looked at before the load is settled, while the sounds and their parent still exist.
    for (engine::AudioSource* s : frame->audioSourceParentObj->GetComponentsInChildren<engine::AudioSource>(true)) EXPECT_TRUE(s->Mute());
    EXPECT_TRUE(hidden.Mute());
    SettleLoad();
    EXPECT_EQ(Scene(), "Start");
}

TEST_F(InAMiniGame, AtGameOverTheBackKeyAndTheHomeButtonGoHome) {
    for (bool homeButton : {false, true}) {
        SCOPED_TRACE(homeButton ? "home button" : "back key");
        // Asked for anew in each pass, since the second one plays in a freshly loaded scene and
        // `frame` points into the first.
        MiniGamesManager::Instance()->OnGameOver(7);
        ASSERT_TRUE(GameOverDialogBox::Instance()->IsOpen());
        if (homeButton) GameOverDialogBox::Instance()->OnExitClick();
        else BackKey();
        SettleLoad();
        EXPECT_EQ(Scene(), "Start");
        // Only the first pass has to come back for another; the button pass may end at home.
        if (!homeButton) Go("StopTheLock");
    }
}

TEST_F(InAMiniGame, GameOverRunsOnceHoweverOftenItIsReported) {
    frame->OnGameOver(10);
    frame->OnGameOver(10);
    t.Step(30);
    // Comes half a minute of frames too late to matter and with another score; the dialog must go
    // on showing the first, 10.
    frame->OnGameOver(12);
    EXPECT_EQ(Dialogs(), 1);
    EXPECT_EQ(t.Events("minigame_over").size(), 1u);
    EXPECT_EQ(GameOverDialogBox::Instance()->message->args.at(0), "10");
}

TEST_F(InAMiniGame, RestartClosesTheDialogAtOnceAndTheNewGameKeepsOnlyTheScore) {
    // Given to the running game so that the new one has a score to take over.
    MiniGames::Games::StopTheLock::GameManager::Instance()->Score(30);
    frame->OnGameOver(30);
    GameOverDialogBox* dialog = GameOverDialogBox::Instance();
    dialog->OnRestartClick();
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(breaks.asked, 1);
    // Pressed while the break is still open, so the scene and this dialog are still there.
    dialog->OnRestartClick();
    EXPECT_EQ(breaks.asked, 1) << "a second tap does not ask again";
    const std::size_t loads = t.Events("scene_loaded").size();
    breaks.Finish();
    SettleLoad();
    EXPECT_EQ(Scene(), "StopTheLock");
    // Exactly one load, so the second tap did not leave another one waiting.
    EXPECT_EQ(t.Events("scene_loaded").size(), loads + 1);
    auto* game = MiniGames::Games::StopTheLock::GameManager::Instance();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Score(), 30);
    // The level starts over although the score of 30 is kept.
    EXPECT_EQ(game->GetCurrentLevel(), 1);
    EXPECT_FALSE(MiniGamesManager::Instance()->IsGameOver());
}

TEST_F(InAMiniGame, WithoutADialogGameOverStartsTheGameAgain) {
    // Takes away the dialog that would offer the restart; the game over must then load the scene
    // by itself, without a tap.
    frame->gameOverDialog = nullptr;
    const std::size_t loads = t.Events("scene_loaded").size();
    frame->OnGameOver(4);
    EXPECT_EQ(Dialogs(), 0);
    SettleLoad();
    EXPECT_EQ(Scene(), "StopTheLock");
    EXPECT_EQ(t.Events("scene_loaded").size(), loads + 1);
}

TEST_F(InAMiniGame, TheScoreBecomesCoinsOnceWhenTheChildIsHome) {
    MiniGames::Games::StopTheLock::GameManager::Instance()->Score(30);
    // Taken before going home, so the coins are checked as a gain of 30 whatever the purse held.
    const int before = Coins();
    BackKey();
    SettleLoad();
    ClaimBonusDialogBox* claim = ClaimBonusDialogBox::Instance();
    ASSERT_TRUE(claim->IsOpen());
    EXPECT_EQ(claim->score, 30);
    claim->OnClaimClicked();
    t.Step();
    EXPECT_EQ(Coins(), before + 30);
    // Emptied by the claim. Without that the same 30 points would be offered again on the next way
    // home.
    EXPECT_EQ(CoinCollector::GetScore(), 0);

    Go("StopTheLock");
    EXPECT_EQ(MiniGames::Games::StopTheLock::GameManager::Instance()->Score(), 0) << "the next game starts from nothing";
    Go("Start");
    // A visit that scored nothing must not bring the claim dialog back, nor change the coins.
    EXPECT_FALSE(ClaimBonusDialogBox::Instance()->IsOpen());
    EXPECT_EQ(Coins(), before + 30);
}

TEST(EquidistantFromCameraEdges, SpreadsFourChildrenOverFourColumnsFromTheRight) {
    test::TestRuntime t;
    t.Create("Camera").AddComponent<engine::Camera>();
    std::vector<engine::Ref<engine::GameObject>> children;
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& child = t.Create("Child" + std::to_string(i));
        // All start at the same x but with different heights, so the checks can show that the
        // spreading changes x alone.
        child.transform.Position({9.0f, 1.0f + i, 2.0f});
        children.emplace_back(&child);
    }
    t.Create("Spreader").AddComponent<EquidistantFromCameraEdges>([&](EquidistantFromCameraEdges& e) { e.childrens = children; });
    const float w = 12.8f;  // the camera's view at 1280x720
    // Four columns of 12.8 / 4 = 3.2 units, each child in the middle of one: 4.8, 1.6, -1.6 and
    // -4.8. The first child gets the rightmost.
    const float expected[] = {3 * w / 8, w / 8, -w / 8, -3 * w / 8};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(children[i]->transform.Position().x, expected[i], 1e-4f);
        EXPECT_FLOAT_EQ(children[i]->transform.Position().y, 1.0f + i);
        EXPECT_FLOAT_EQ(children[i]->transform.Position().z, 2.0f);
    }
}

}  // namespace
