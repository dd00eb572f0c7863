/*
 * Checks what two of the parents' settings hold back when off: the break card, asked for call
 * after call, and the reminders scheduled as the game goes away. Each is also tried switched on,
 * so an empty result can't pass merely because nothing would have been shown or scheduled anyway.
 */
#include <gtest/gtest.h>

#include "engine/services/RecordingLocalNotifications.h"
#include "game/ads/AdsRun.h"
#include "game/foundation/AppStateManager.h"
#include "game/ui/parents/CornerGame.h"
#include "game/ui/parents/ParentSettings.h"

namespace {

TEST(ParentsSwitchedOff, BreaksOffShowNoBreakCardAtAnyCallAndTheCountWaits) {
    test::AdsRun run;
    run.Boot();
    ParentSettings::Breaks(false);
    for (std::size_t call = 0; call < 6; ++call) {
        run.AskForBreak(call);
        EXPECT_EQ(run.ran[call], 1) << "call " << call + 1 << " runs at once";
    }
    EXPECT_TRUE(run.screens.shown.empty());
    EXPECT_EQ(zep::ads::InterestialService::callerCount(), 0);

    ParentSettings::Breaks(true);
    // Calls seven to nine count as one to three, because the six before them left the counter at
    // 0.
    for (std::size_t call = 6; call < 9; ++call) run.AskForBreak(call);
    EXPECT_EQ(run.screens.shown, (std::vector<std::string>{"break"})) << "on again, the third call breaks";
}

TEST(ParentsSwitchedOff, RemindersOffScheduleNoneWhenTheGameGoesAway) {
    struct Case {
        const char* name;
        bool on;
        std::size_t pending;
    };
    for (const Case& c : {Case{"on", true, 7}, Case{"off", false, 0}}) {
        SCOPED_TRACE(c.name);
        test::CornerGame game;
        ParentSettings::Reminders(c.on);
        AppStateManager::InitAppPause(true);
        game.t.Step();
        auto& reminders = static_cast<engine::RecordingLocalNotifications&>(engine::LocalNotifications::For(game.t.runtime));
        EXPECT_EQ(reminders.pending.size(), c.pending);
    }
}

}  // namespace
