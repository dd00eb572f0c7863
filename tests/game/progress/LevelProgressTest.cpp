/*
 * Checks how full activity bars turn into a level-up: a celebration, a reward dialog, then coins,
 * level and emptied bars together. The tests fill the fake panel's categories in a LevelWorld and
 * step the clock past LevelProgress::DIALOG_DELAY; until the dialog is answered the level stays as
 * it was. The answer does its work within the click itself, so its results are read without
 * another frame. They come from the wallet, the stored level, the fake panel's reset count, the
 * recorded analytics and the event trace.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "LevelWorld.h"
#include "engine/storage/Database.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Storage.h"
#include "engine/ui/DrawnUnseen.h"
#include "engine/ui/Text.h"
#include "game/progress/LevelRewards.h"
#include "game/ui/controls/GameButton.h"

namespace {

using test::LevelWorld;

/// The trace's level announcements, as (level, is a level-up).
std::vector<std::pair<int, bool>> Announced(const LevelWorld& w) {
    // The list includes the announcement made at start with false, which is why callers look at
    // the last entry.
    std::vector<std::pair<int, bool>> found;
    for (const auto& line : w.t.Events("level")) found.emplace_back(line["level"].get<int>(), line["levelUp"].get<bool>());
    return found;
}

/// Fills the bar of a started world and waits out the celebration: the dialog is open.
DialogBox* CelebrateAndAsk(LevelWorld& w) {
    w.FillBar();
    w.t.StepSeconds(LevelProgress::DIALOG_DELAY + 0.05);
    return w.OpenDialog();
}

}  // namespace

TEST(LevelProgress, ANewGameStartsAtLevelOneAndAnnouncesItWithoutALevelUp) {
    // Zero makes the world store no level at all, so the 1 below is the default for a save without
    // the key.
    LevelWorld w(0);
    std::vector<std::pair<int, bool>> heard;
    auto listening = LevelProgress::OnLevelUp().Listen([&](int level, bool up) { heard.emplace_back(level, up); });
    w.t.Step(3);
    EXPECT_EQ(LevelProgress::PlayerLevel(), 1);
    EXPECT_EQ(heard, (std::vector<std::pair<int, bool>>{{1, false}}));
    EXPECT_EQ(w.t.runtime.Get<ILevels>()->PlayerLevel(), 1);
    EXPECT_TRUE(w.Sent().empty()) << "the announcement at start is not a level change";
    EXPECT_FALSE(w.Level().Celebrating());
}

TEST(LevelProgress, ACompletedLevelPaysItsCoinsAndEveryFourthPaysFourTimesOver) {
    struct Case {
        int level;
        int coins;
        bool backKey;
    };
    // A level pays 50 + 10 * (level - 1), and four times that when it divides by 4: level 4 gives
    // 80 * 4 = 320, level 8 gives 120 * 4 = 480, level 30 gives 340. `backKey` takes the dialog
    // off the panel stack instead of pressing its button, which must pay the same.
    for (const Case c : {Case{1, 50, false}, Case{4, 320, false}, Case{8, 480, true}, Case{10, 140, true}, Case{30, 340, false}}) {
        SCOPED_TRACE(c.level);
        LevelWorld w(c.level);
        w.t.Step(3);
        const int before = w.Coins();
        DialogBox* dialog = CelebrateAndAsk(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(w.t.Events("level_celebration").size(), 1u);
        EXPECT_TRUE(w.particles->IsPlaying());
        EXPECT_EQ(dialog->headlineText->key, "Dialog_LevelIdCompleted");
        EXPECT_EQ(dialog->headlineText->args, std::vector<std::string>{std::to_string(c.level)});
        EXPECT_FALSE(dialog->CloseBtn->Host().ActiveSelf());
        EXPECT_EQ(LevelProgress::PlayerLevel(), c.level) << "raised only when the reward is taken";

        if (c.backKey)
            w.panels->RemoveLastPanel();
        else
            dialog->Button1->Click();
        EXPECT_EQ(w.Coins() - before, c.coins);
        EXPECT_EQ(c.coins, LevelRewards::Reward(c.level));
        EXPECT_EQ(LevelProgress::PlayerLevel(), c.level + 1);
        EXPECT_EQ(LocalStorage::GetInt(LevelProgress::KEY, 0), c.level + 1);
        EXPECT_EQ(Announced(w).back(), std::make_pair(c.level + 1, true));
        EXPECT_EQ(w.Sent(), std::vector<std::string>{"CurrentLevel:" + std::to_string(c.level + 1)});
        EXPECT_EQ(w.activities->resets, 1);
        EXPECT_FLOAT_EQ(w.Level().GetVal(), 0.0f) << "the values start again from empty";
        EXPECT_FALSE(w.particles->IsPlaying());
        EXPECT_FALSE(w.Level().Celebrating());
    }
}

TEST(LevelProgress, TheLastLevelOffersToStartOverOrGoesOnAtThirty) {
    struct Case {
        const char* name;
        bool accept;
        int level;
        int coinItemsRemoved;
    };
    // Accepting goes back to level 1 and removes the items bought with coins; closing keeps them
    // and sets CONTINUE_LEVEL.
    for (const Case c : {Case{"start over", true, 1, 1}, Case{"closed", false, LevelRewards::CONTINUE_LEVEL, 0}}) {
        SCOPED_TRACE(c.name);
        LevelWorld w(LevelRewards::MAX_LEVEL - 1);
        w.t.Step(3);
        // A known balance shows both kinds of mistake: a reward paid would raise it, a reset would
        // clear it.
        engine::WalletStore::For(w.t.runtime).AddFunds(engine::WalletStore::COINS, 77);
        DialogBox* dialog = CelebrateAndAsk(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->headlineText->key, "Dialog_MaxLevelReached");
        EXPECT_TRUE(dialog->CloseBtn->Host().ActiveSelf());

        (c.accept ? dialog->Button1 : dialog->CloseBtn)->Click();
        EXPECT_EQ(LevelProgress::PlayerLevel(), c.level);
        EXPECT_EQ(w.catalogue.coinItemsRemoved, c.coinItemsRemoved);
        EXPECT_EQ(w.Coins(), 77) << "no reward at the top, and the coins are kept";
        // Going back to level 1 is announced with true as well, so a listener cannot take the flag
        // to mean that the number rose.
        EXPECT_EQ(Announced(w).back(), std::make_pair(c.level, true));
        EXPECT_EQ(w.activities->resets, 1);
    }
}

TEST(LevelProgress, ABarFullAtStartCelebratesAndRaisesTheLevelOnlyWithTheReward) {
    // The categories are full before the level value starts, so no later change sets off the
    // celebration; it has to be noticed at start.
    LevelWorld w(3, /*full=*/true);
    w.t.Step(3);
    EXPECT_EQ(w.t.Events("level_celebration").size(), 1u) << "a full bar at start does not stick";
    w.t.StepSeconds(LevelProgress::DIALOG_DELAY + 0.05);
    DialogBox* dialog = w.OpenDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(LevelProgress::PlayerLevel(), 3);
    EXPECT_EQ(LocalStorage::GetInt(LevelProgress::KEY, 0), 3) << "a game ended now comes back to the same full bar";

    // Filling it again during the celebration is the same level-up.
    w.FillBar();
    w.t.StepSeconds(LevelProgress::DIALOG_DELAY + 0.05);
    EXPECT_EQ(w.t.Events("level_celebration").size(), 1u);
    EXPECT_EQ(w.t.Events("dialog_opened").size(), 1u);

    const int before = w.Coins();
    dialog->Button1->Click();
    EXPECT_EQ(w.Coins() - before, LevelRewards::Reward(3));
    EXPECT_EQ(LevelProgress::PlayerLevel(), 4);
}

// The reward dialog is made a little ahead, drawn unseen, and the same dialog then shows; a
// celebration cut short before that leaves none behind.
TEST(LevelProgress, TheRewardDialogIsMadeUnseenAheadAndGoesWithACelebrationCutShort) {
    // This is 0.05 seconds after the dialog is made; stepping DIALOG_PREPARED_AHEAD more lands
    // 0.05 seconds after it is shown.
    const auto untilMade = LevelProgress::DIALOG_DELAY - LevelProgress::DIALOG_PREPARED_AHEAD + 0.05;
    // A component that is present but disabled counts as seen, so the dialog may keep it once
    // shown.
    const auto unseen = [](DialogBox& box) {
        const auto* drawn = box.Host().GetComponent<engine::DrawnUnseen>();
        return drawn && drawn->Enabled();
    };
    LevelWorld w(2);
    w.t.Step(3);
    w.FillBar();
    w.t.StepSeconds(untilMade);
    // Instance() finds the dialog as soon as it exists, while OpenDialog() looks at the panel
    // stack, where it is not yet on top.
    DialogBox* coming = DialogBox::Instance();
    ASSERT_NE(coming, nullptr) << "made ahead";
    EXPECT_TRUE(unseen(*coming));
    EXPECT_EQ(w.OpenDialog(), nullptr);
    EXPECT_TRUE(w.t.Events("dialog_opened").empty());
    w.t.StepSeconds(LevelProgress::DIALOG_PREPARED_AHEAD);
    EXPECT_EQ(w.OpenDialog(), coming);
    EXPECT_FALSE(unseen(*coming));
    EXPECT_EQ(w.t.Events("dialog_opened").size(), 1u);

    LevelWorld cut(2);
    cut.t.Step(3);
    cut.FillBar();
    cut.t.StepSeconds(untilMade);
    // The Ref turns empty when its object is destroyed; a plain pointer would dangle and could not
    // be tested.
    const engine::Ref<DialogBox> left(DialogBox::Instance());
    ASSERT_TRUE(left);
    cut.t.runtime.Destroy(cut.Level().Host());
    cut.t.Step(2);
    EXPECT_FALSE(left) << "no unseen dialog stays behind";
    EXPECT_TRUE(cut.t.Events("dialog_opened").empty());
}

TEST(LevelProgress, TheLevelButtonShowsTheLevelAlsoWhenMadeAfterTheAnnouncement) {
    LevelWorld w(6);
    auto levelButton = [&](const char* name) -> engine::Text& {
        engine::GameObject& face = w.t.Create(name);
        face.AddComponent<engine::RectTransform>();
        auto& text = face.AddComponent<engine::Text>();
        face.AddComponent<GameButton>([&](GameButton& g) { g.playerLevelText = &text; });
        return text;
    };
    engine::Text& early = levelButton("Early");
    w.t.Step(3);
    // Made after the start announcement, so this button has to fetch the level itself instead of
    // hearing it.
    engine::Text& late = levelButton("Late");
    w.t.Step();
    EXPECT_EQ(early.GetText(), "6");
    EXPECT_EQ(late.GetText(), "6");
    CelebrateAndAsk(w)->Button1->Click();
    EXPECT_EQ(early.GetText(), "7");
    EXPECT_EQ(late.GetText(), "7");
}

// The coins, the level reached and its emptied bars are one commit; when the save refuses it
// nothing of it happens, and the full bar offers the reward again a minute later.
TEST(LevelProgress, TheRewardIsCommittedWithTheLevelOrNotGivenAndOfferedAgain) {
    LevelWorld w(2);
    w.t.Step(3);
    engine::KeyValueStore& store = engine::Storage::For(w.t.runtime).GetStore();
    engine::Database& database = engine::Storage::For(w.t.runtime).GetDatabase();
    const int before = w.Coins();
    // With query_only on, SQLite refuses writes on this connection but still reads, so the save
    // made by the click fails.
    ASSERT_TRUE(database.Exec("PRAGMA query_only = 1"));
    DialogBox* dialog = CelebrateAndAsk(w);
    ASSERT_NE(dialog, nullptr);
    dialog->Button1->Click();
    EXPECT_EQ(w.Coins(), before) << "not paid";
    EXPECT_EQ(LevelProgress::PlayerLevel(), 2);
    // The store's own value must still be 2 as well, or a later save would write a level whose
    // coins were never paid.
    EXPECT_EQ(store.GetInt(LevelProgress::KEY), 2);
    EXPECT_EQ(w.activities->resets, 0) << "the bars stay full";
    EXPECT_FALSE(w.Level().Celebrating());

    ASSERT_TRUE(database.Exec("PRAGMA query_only = 0"));
    // The retry starts a new celebration, so the dialog's delay comes on top of the retry time.
    w.t.StepSeconds(LevelProgress::REWARD_RETRY_SECONDS + LevelProgress::DIALOG_DELAY + 0.1);
    dialog = w.OpenDialog();
    ASSERT_NE(dialog, nullptr) << "offered again";
    dialog->Button1->Click();
    EXPECT_EQ(w.Coins() - before, LevelRewards::Reward(2));
    EXPECT_EQ(LevelProgress::PlayerLevel(), 3);
    // Read by SQL rather than through the store, whose GetInt() could answer with a value not yet
    // written.
    engine::Statement stored(database, "SELECT value FROM kv WHERE key = 'Level'");
    ASSERT_EQ(sqlite3_step(stored.Get()), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(stored.Get(), 0), 3) << "the level went to the disk with its coins";
}
