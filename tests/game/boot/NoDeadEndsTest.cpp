#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TestRuntime.h"
#include "engine/core/Object.h"
#include "engine/storage/WalletStore.h"
#include "game/FirstRunGift.h"
#include "game/boot/GameSetup.h"
#include "game/boot/SceneTable.h"
#include "game/economy/ItemCatalogue.h"
#include "game/economy/unlocks/ItemUnlockButton.h"
#include "game/economy/unlocks/UnlockItemsPanel.h"
#include "game/foundation/providers/IAdBreaks.h"
#include "game/progress/ActivitiesManagerPanel.h"
#include "game/progress/ActivityTree.h"
#include "game/ui/flow/ComingSoon.h"
#include "game/ui/flow/ComingSoonBadge.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/ui/panels/PanelManager.h"

namespace {

// Takes the break's request and lets the activity go on at once, counting the requests.
struct CountingBreaks : engine::Object, IAdBreaks {
    int requests = 0;
    void ShowAdIfApplicable(std::function<void()> onComplete) override {
        ++requests;
        onComplete();
    }
};

/// The whole game booted to the room, the first-run gift taken.
class NoDeadEnds : public ::testing::Test {
protected:
    void SetUp() override {
        test::TakeTheFirstRunGift();
        game::InstallGame(t.runtime, {});
        t.StepSeconds(2.0);
        t.runtime.Provide<IAdBreaks>(breaks);
        ASSERT_NE(ActivitiesManagerPanel::Instance(), nullptr);
    }
    std::size_t Count(const char* event) const { return t.Events(event).size(); }
    bool LastComingSoonNames(const std::string& scene) const {
        const auto lines = t.Events("coming_soon");
        return !lines.empty() && lines.back()["scene"] == scene;
    }
    static bool InTable(const std::string& scene) { return game::FindScene(scene) != nullptr; }

    test::TestRuntime t;
    CountingBreaks breaks;
};

// Tapped, an activity whose scene is in the table opens it (after the break's request); one
// whose scene is not yet shows the coming-soon picture, and the boy says so: no break, no load.
TEST_F(NoDeadEnds, EveryActivityOpensItsSceneOrIsComingSoon) {
    ActivitiesManagerPanel& panel = *ActivitiesManagerPanel::Instance();
    const ActivityTree tree = ActivityTree::Load(t.runtime.GetAssets());
    ASSERT_FALSE(tree.Activities().empty());
    for (const ActivityEntry& entry : tree.Activities()) {
        SCOPED_TRACE(entry.name);
        const bool playable = InTable(entry.name);
        EXPECT_EQ(ComingSoon::IsPlayable(t.runtime, entry.name), playable) << "the rule reads the scene table";
        auto* progress = dynamic_cast<ActivityProgress*>(panel.GetActivityProgress(entry.name));
        ASSERT_NE(progress, nullptr);
        bool badgeShown = false;
        for (ComingSoonBadge* badge : panel.Host().GetComponentsInChildren<ComingSoonBadge>(true))
            if (badge->Scene() == entry.name) badgeShown = badge->badge && badge->badge->ActiveSelf();
        EXPECT_EQ(badgeShown, !playable) << "the tile's picture";

        const int requests = breaks.requests;
        const std::size_t loads = Count("scene_loaded"), soon = Count("coming_soon");
        panel.OpenActivity(progress);
        t.StepSeconds(3.0);
        if (playable) {
            EXPECT_EQ(breaks.requests, requests + 1);
            EXPECT_EQ(t.runtime.GetScenes().ActiveSceneName(), entry.name);
            EXPECT_EQ(Count("coming_soon"), soon);
            MySceneManager::Instance()->LoadScene(MySceneManager::HOME_SCENE, ActivityType::OTHERS, false);
            t.StepSeconds(1.0);
        } else {
            EXPECT_EQ(breaks.requests, requests) << "no break card for a dead end";
            EXPECT_EQ(Count("scene_loaded"), loads);
            EXPECT_TRUE(LastComingSoonNames(entry.name));
        }
    }
}

// Every item of the catalogue names the activity it is used in; offered from a level's
// details, an item of a scene in the table is offered for coins, one of a scene still to come
// shows the coming-soon picture, opens no dialog and takes no coins.
TEST_F(NoDeadEnds, EveryCatalogueItemIsOfferedOrComingSoon) {
    const ActivityTree tree = ActivityTree::Load(t.runtime.GetAssets());
    UnlockItemsPanel* details = UnlockItemsPanel::Instance();
    ASSERT_TRUE(details && details->iapObject);
    ItemUnlockButton& button = *details->iapObject;
    engine::WalletStore& wallet = engine::WalletStore::For(t.runtime);
    wallet.AddFunds(1000);
    const ItemCatalogue& catalogue = ItemCatalogue::For(t.runtime);
    ASSERT_FALSE(catalogue.Items().empty());
    for (const ItemDefinition& item : catalogue.Items()) {
        SCOPED_TRACE(item.id);
        bool known = false;
        for (const ActivityEntry& entry : tree.Activities()) known = known || entry.name == item.scene;
        EXPECT_TRUE(known) << "'" << item.scene << "' is no activity";
        const bool playable = InTable(item.scene);
        button.SetItem(item);
        EXPECT_EQ(button.comingSoon->badge->ActiveSelf(), !playable);
        const int balance = wallet.Balance();
        const std::size_t dialogs = Count("dialog_opened"), soon = Count("coming_soon");
        button.OnClickHandle();
        t.Step(30);
        EXPECT_EQ(wallet.Balance(), balance);
        if (playable) {
            EXPECT_EQ(Count("dialog_opened"), dialogs + 1) << "offered";
            EXPECT_EQ(Count("coming_soon"), soon);
        } else {
            EXPECT_EQ(Count("dialog_opened"), dialogs) << "nothing to buy yet";
            EXPECT_TRUE(LastComingSoonNames(item.scene));
        }
        for (int i = 0; i < 3; ++i) {
            if (PanelManager* panels = PanelManager::Instance(); panels && panels->GetLastPanel()) panels->RemoveLastPanel();
            t.Step(30);
        }
    }
}

}  // namespace
