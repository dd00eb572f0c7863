/*
 * Boots a fresh game for each pairing of a way into an activity with a way home, and checks that
 * the child lands in the Start scene after the expected number of presses. Each row of the table
 * holds a callback that drives the game into its activity. The test body then lets the load
 * settle, confirms the scene, and repeats the press until the child is home or the limit is
 * reached.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/ads/promotions/MarketURLHelper.h"
#include "game/foundation/EnergyProgress.h"
#include "game/progress/ActivitiesManagerPanel.h"
#include "game/progress/ActivityGroupPanel.h"
#include "game/progress/LevelLadderPanel.h"
#include "game/ui/flow/WholeGame.h"

namespace {

struct WayIn {
    const char* name;
    const char* scene;
    /// Presses of the back key that take the child home: one more where the first shows again
    /// the panel the activity was chosen in. The house takes him home at the first tap.
    int backPresses;
    std::function<void(test::WholeGame&)> enter;
};

const WayIn WAYS_IN[] = {
    {"a row of the activities panel", "Brushing", 2,
     [](test::WholeGame& g) {
         ActivitiesManagerPanel::Instance()->OpenPanel();
         g.TapRow("Care", "Brushing");
     }},
    {"the home group menu", "Brushing", 2,
     [](test::WholeGame& g) {
         g.Tap(ActivityGroupPanel::Instance()->Host().FindChild("Menu/GroupCare"));
         g.TapRow("Care", "Brushing");
     }},
    {"the status button of another activity", "Bathroom", 2,
     [](test::WholeGame& g) {
         MarketURLHelper::OpenInGame("Brushing");
         g.Settle();
         g.Tap(g.Shared("StatusButton"));
         g.TapRow("Care", "Bathroom");
     }},
    {"a house promotion", "Brushing", 1, [](test::WholeGame&) { MarketURLHelper::OpenInGame("Brushing"); }},
    {"Feed me, when too tired for the activity", "Breakfast", 2,
     [](test::WholeGame& g) {
         EnergyProgress::Instance()->SetVal(0.1f);
         ActivitiesManagerPanel::Instance()->OpenPanel();
         g.TapRow("Fitness", "Yoga");
         g.TapDialogButton();
     }},
    {"the ladder after level 10", "Birthday", 1,
     [](test::WholeGame& g) {
         LevelLadderPanel* ladder = LevelLadderPanel::Instance();
         ladder->ShowLevelUp(10, true);
         g.Settle();
         ladder->ClosePanel();
     }},
};

// However the child got into an activity, the back key and the house button both lead home.
TEST(WayHome, EveryWayIntoAnActivityLeadsHomeByTheBackKeyAndByTheHouse) {
    const struct {
        const char* name;
        // A pointer to member lets one loop body press either way; both methods end in Settle(),
        // so the scene is read after the load.
        void (test::WholeGame::*press)();
        bool byTheBackKey;
    } waysHome[] = {{"the back key", &test::WholeGame::PressBack, true}, {"the house button", &test::WholeGame::TapHouse, false}};
    for (const WayIn& in : WAYS_IN)
        for (const auto& home : waysHome) {
            SCOPED_TRACE(std::string(in.name) + ", home by " + home.name);
            test::WholeGame game;
            in.enter(game);
            game.Settle();
            // A failed ASSERT leaves the whole test, so the pairings after it do not run.
            ASSERT_EQ(game.Scene(), in.scene);
            int presses = 0;
            // Three is one more than the largest backPresses, so a way that never leads home fails
            // the checks below instead of looping for ever.
            while (game.Scene() != "Start" && presses < 3) {
                (game.*home.press)();
                ++presses;
            }
            EXPECT_EQ(game.Scene(), "Start");
            EXPECT_EQ(presses, home.byTheBackKey ? in.backPresses : 1);
        }
}

}  // namespace
