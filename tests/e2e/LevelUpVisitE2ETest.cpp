#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempDir.h"
#include "TestRuntime.h"
#include "engine/storage/WalletStore.h"
#include "game/boot/GameSetup.h"
#include "game/foundation/AppStateManager.h"
#include "game/foundation/FillProgress.h"
#include "game/foundation/providers/IActivitiesPanel.h"
#include "game/progress/LevelLadderPanel.h"
#include "game/progress/LevelProgress.h"
#include "game/ui/dialogs/DialogBox.h"
#include "game/ui/panels/PanelManager.h"

namespace {

double FirstTime(const test::TestRuntime& t, const std::string& event) {
    const auto lines = t.Events(event);
    return lines.empty() ? -1.0 : lines.front()["t"].get<double>();
}

}  // namespace

// The whole game on a fresh save: every activity the categories count is played full (as each
// scene reports its work), the level bar follows, the boy levels up: the celebration, the reward
// in coins, the new level, the ladder's walk. Then the game goes away and comes back: seven
// reminders are scheduled and cancelled again.
TEST(LevelUpVisitE2E, PlayingEveryActivityFullLevelsUpAndLeavingSchedulesReminders) {
    const test::TempDir dir("e2e-levelup");
    engine::RuntimeOptions options = test::TestRuntime::DefaultOptions();
    options.dataDir = dir;
    test::TestRuntime t({.headless = true}, options);
    game::InstallGame(t.runtime, {});
    t.StepSeconds(3.0);
    IActivitiesPanel* activities = t.runtime.Get<IActivitiesPanel>();
    ASSERT_NE(activities, nullptr);
    const int coinsBefore = engine::WalletStore::For(t.runtime).Balance();

    const std::vector<std::string> counted = activities->ActivitiesLeastCompleteFirst();
    ASSERT_FALSE(counted.empty());
    for (const std::string& name : counted) {
        FillProgress* value = activities->GetActivityProgress(name);
        ASSERT_NE(value, nullptr) << name;
        value->SetVal(1.0f);
    }
    t.StepSeconds(LevelProgress::DIALOG_DELAY + 0.5);
    ASSERT_GE(FirstTime(t, "level_celebration"), 0.0) << "the full level bar starts the celebration";
    auto* reward = dynamic_cast<DialogBox*>(PanelManager::Instance()->GetLastPanel());
    ASSERT_NE(reward, nullptr) << "the reward dialog is up";
    reward->Button1->Click();
    t.StepSeconds(LevelLadderPanel::WALK_SECONDS + 0.5);

    EXPECT_GT(engine::WalletStore::For(t.runtime).Balance(), coinsBefore) << "the reward is paid";
    EXPECT_FALSE(t.Events("coins").empty());
    bool leveledUp = false;
    for (const auto& line : t.Events("level")) leveledUp |= line["level"] == 2 && line["levelUp"] == true;
    EXPECT_TRUE(leveledUp) << "level 2 is reached";
    EXPECT_GE(FirstTime(t, "ladder_walk"), FirstTime(t, "level_celebration")) << "the ladder walks to the new level";
    for (const std::string& name : counted) EXPECT_EQ(activities->GetActivityProgress(name)->GetVal(), 0.0f) << name;

    AppStateManager::InitAppPause(true);
    const auto scheduled = t.Events("reminders_scheduled");
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0]["count"], 7);
    AppStateManager::InitAppPause(false);
    EXPECT_FALSE(t.Events("reminders_cancelled").empty());
}
