/*
 * Gives a game something to lose, asks to start again from the parents' corner and checks both
 * answers. PlayAWhile sets up the coins, items and progress, and AskedDialog opens the question,
 * which needs the corner to be open already. Backing out is checked in the same run; starting
 * again is checked by a second boot on the same folder, to see what was saved.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "TempDir.h"
#include "engine/storage/WalletStore.h"
#include "game/foundation/CoinCollector.h"
#include "game/foundation/FillProgress.h"
#include "game/foundation/providers/IActivitiesPanel.h"
#include "game/progress/LevelProgress.h"
#include "game/ui/dialogs/DialogBox.h"
#include "game/ui/panels/PanelManager.h"
#include "game/ui/parents/CornerGame.h"
#include "game/ui/parents/ParentSettings.h"

namespace {

using Items = std::vector<std::pair<std::string, int>>;

/// A game well on: coins, a brush bought with them beside the free one, a brushing bar half
/// full, level 4, mini-game coins not yet claimed, and the volume a grown-up turned down.
int PlayAWhile(test::CornerGame& game) {
    engine::WalletStore& wallet = engine::WalletStore::For(game.t.runtime);
    wallet.AddItem("BlueBrush");
    wallet.AddItem("GreenBrush");
    wallet.AddFunds(300);
    game.t.runtime.Get<IActivitiesPanel>()->GetActivityProgress("Brushing")->SetVal(0.6f);
    LevelProgress::PlayerLevel(4);
    // The level is written to storage as well, so that the next run has a saved 4 to lose.
    LocalStorage::SetInt(LevelProgress::KEY, 4);
    CoinCollector::UpdateScore(40);
    ParentSettings::Volume(game.t.runtime, 0.5f);
    // The balance is read back, not taken to be 300, so the caller's comparison holds whatever the
    // wallet held before.
    return wallet.Balance();
}

// The click opens the question as the newest panel, so the dialog is the last one PanelManager
// holds.
DialogBox& AskedDialog(test::CornerGame& game) {
    game.Click("Parents_StartAgain/StartAgainButton");
    auto* dialog = dynamic_cast<DialogBox*>(PanelManager::Instance()->GetLastPanel());
    EXPECT_NE(dialog, nullptr);
    return *dialog;
}

TEST(StartAgain, AsksNamingWhatIsLostAndKeepingPlayingOrTheBackKeyLosesNothing) {
    struct Case {
        const char* name;
        std::function<void(test::CornerGame&, DialogBox&)> answer;
    };
    const Case cases[] = {
        {"keep playing", [](test::CornerGame&, DialogBox& dialog) { dialog.Button1.Get()->Click(); }},
        {"the back key", [](test::CornerGame& game, DialogBox&) {
             game.t.platform.Push({.kind = engine::PlatformEvent::Kind::KeyDown, .key = engine::Key::Back});
             game.t.Step();
             // Only queued here; the second stepped after the answer delivers the release.
             game.t.platform.Push({.kind = engine::PlatformEvent::Kind::KeyUp, .key = engine::Key::Back});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::CornerGame game;
        const int coins = PlayAWhile(game);
        game.OpenCorner();
        DialogBox& dialog = AskedDialog(game);
        EXPECT_FALSE(game.Corner().IsOpen()) << "the question stands alone";
        const auto asked = game.t.Events("dialog_opened").back();
        EXPECT_EQ(asked["headline"], "Parents_StartAgainAsk");
        // Button1 keeps playing and Button2 starts again. The extra parentheses keep the comma in
        // the braces from splitting the macro's arguments.
        EXPECT_EQ(asked["buttons"], (nlohmann::json{"Parents_Keep", "Parents_StartAgainYes"}));
        EXPECT_EQ(asked["close"], false) << "the words naming what is lost take the whole card";

        c.answer(game, dialog);
        game.t.StepSeconds(1.0);
        EXPECT_TRUE(game.Corner().IsOpen()) << "back in the corner";
        EXPECT_EQ(engine::WalletStore::For(game.t.runtime).Balance(), coins);
        EXPECT_EQ(engine::WalletStore::For(game.t.runtime).ItemCount("GreenBrush"), 1);
        EXPECT_EQ(LevelProgress::PlayerLevel(), 4);
        // No event means the clearing never ran, rather than that it ran and these values survived
        // it.
        EXPECT_TRUE(game.t.Events("start_again").empty());
    }
}

TEST(StartAgain, ClearsCoinsBoughtItemsProgressAndLevelAndKeepsTheSettingsInTheNextRunToo) {
    const test::TempDir dir("start-again");
    {
        test::CornerGame game(dir);
        PlayAWhile(game);
        // Without coins to begin with, the zero in the next run would prove nothing.
        ASSERT_GT(engine::WalletStore::For(game.t.runtime).Balance(), 0);
        game.OpenCorner();
        AskedDialog(game).Button2.Get()->Click();
        // Long enough for the clearing and the room's reload, both checked next.
        game.t.StepSeconds(3.0);
        EXPECT_EQ(game.t.Events("start_again").size(), 1u);
        EXPECT_EQ(game.t.runtime.GetScenes().ActiveSceneName(), "Start") << "the room loads afresh";
    }
    test::CornerGame next(dir);
    engine::WalletStore& wallet = engine::WalletStore::For(next.t.runtime);
    EXPECT_EQ(wallet.Balance(), 0);
    EXPECT_EQ(wallet.ItemCount("GreenBrush"), 0) << "bought with coins";
    EXPECT_EQ(wallet.ItemCount("BlueBrush"), 1) << "the free brush stays";
    EXPECT_EQ(next.t.runtime.Get<IActivitiesPanel>()->GetActivityProgress("Brushing")->GetVal(), 0.0f);
    EXPECT_EQ(LevelProgress::PlayerLevel(), 1);
    EXPECT_EQ(CoinCollector::GetScore(), 0);
    EXPECT_EQ(ParentSettings::Volume(), 0.5f) << "the settings stay";
}

}  // namespace
