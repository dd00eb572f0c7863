/*
 * Drives pause, resume and quit against a runtime and compares what the recording notification
 * service then holds. In the cases with a full game, activity values are set through the panel,
 * AppStateManager's static calls announce the change, and the handler fills or empties the
 * service's pending list. Each outcome is read from that list and from the runtime's logged
 * events. Boot has to be stepped far enough for the panel to exist first, because the ranking of
 * activities comes from it. One case runs the handler without a panel, and the last draws message
 * keys directly from the picker.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "TestRuntime.h"
#include "engine/i18n/Localization.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/RecordingLocalNotifications.h"
#include "game/boot/GameSetup.h"
#include "game/foundation/AppStateManager.h"
#include "game/notifications/ActivityNotificationMessages.h"
#include "game/notifications/LocalNotificationHandler.h"
#include "game/progress/ActivitiesManagerPanel.h"

namespace {

// A reference cast throws std::bad_cast when the runtime holds another kind of service, so a wrong
// setup ends the test at once instead of reading a list that nobody fills.
engine::RecordingLocalNotifications& Recorded(test::TestRuntime& t) {
    return dynamic_cast<engine::RecordingLocalNotifications&>(engine::LocalNotifications::For(t.runtime));
}

/// The game booted to the room, its reminders kept by the recording service; every activity
/// has a scene (stand-ins for those still to come), so any may be named.
class Reminders : public ::testing::Test {
protected:
    // The game goes in first, so the loop below can tell which scenes it registered itself. The
    // second of stepping then lets the boot reach the point where the panel exists, which the
    // tests dereference without checking again.
    void SetUp() override {
        game::InstallGame(t.runtime, {});
        for (const char* scene : ACTIVITIES)
            if (!t.runtime.GetScenes().Has(scene)) t.runtime.GetScenes().Register(scene, {[](engine::Scene&) {}, {}});
        t.StepSeconds(1.0);
        ASSERT_NE(ActivitiesManagerPanel::Instance(), nullptr);
    }
    static constexpr const char* ACTIVITIES[] = {"Brushing", "Bathroom",    "Sleep",       "Yoga",         "Gym",
                                                 "Dance",    "MusicSchool", "RhymeSchool", "ActingSchool", "Playroom"};
    test::TestRuntime t;
};

// Only the scenes of the table: a reminder names none of the activities still to come (the
// least complete of all, when one is missing), and the seven go out all the same, the open
// activities named again.
TEST(RemindersWhileScenesAreMissing, NameOnlyActivitiesWhoseSceneIsThere) {
    // Uses a plain runtime instead of the fixture, because the fixture registers every missing
    // scene and would leave nothing to test here.
    test::TestRuntime t;
    game::InstallGame(t.runtime, {});
    t.StepSeconds(1.0);
    // Every phrase an activity's reminders may use.
    const auto phrases = [](const std::string& activity) {
        std::set<std::string> all;
        // Keys are counted up from 1 until the first absent number, so a gap would hide the later
        // phrases. An activity without a first key gives an empty set.
        for (int i = 1; engine::Localization::Find()->HasKey("Reminder_" + activity + "_" + std::to_string(i)); ++i)
            all.insert(engine::Translate("Reminder_" + activity + "_" + std::to_string(i)));
        return all;
    };
    // The two sets must not share a phrase: a reminder found in both would fail the check on
    // missing scenes even if it was chosen for an activity that is there.
    std::set<std::string> open, missing;
    for (const char* activity : {"Brushing", "Bathroom", "Sleep", "Yoga", "Gym", "Dance", "MusicSchool", "RhymeSchool", "ActingSchool", "Playroom"}) {
        const bool there = t.runtime.GetScenes().Has(activity);
        (there ? open : missing).merge(phrases(activity));
        // Activities without a scene get 0 and the others 0.5, so a ranking that ignored scenes
        // would put the missing ones first and be caught.
        dynamic_cast<ActivityProgress*>(ActivitiesManagerPanel::Instance()->GetActivityProgress(activity))->SetVal(there ? 0.5f : 0.0f);
    }
    AppStateManager::InitAppPause(true);
    const auto& pending = Recorded(t).pending;
    ASSERT_EQ(pending.size(), 7u);
    for (const auto& reminder : pending) {
        EXPECT_FALSE(missing.contains(reminder.message)) << "an activity with no scene yet: " << reminder.message;
        EXPECT_TRUE(open.contains(reminder.message)) << reminder.message;
    }
}

// Gym alone stands at 0 while the other nine share 0.5, which makes the first reminder
// predictable. The order among the tied nine is left open, so only the front message is checked by
// name.
TEST_F(Reminders, APauseSchedulesSevenFromTheLeastCompleteActivity) {
    dynamic_cast<ActivityProgress*>(ActivitiesManagerPanel::Instance()->GetActivityProgress("Gym"))->SetVal(0.0f);
    for (const char* done : {"Brushing", "Bathroom", "Sleep", "Yoga", "Dance", "MusicSchool", "RhymeSchool", "ActingSchool", "Playroom"})
        dynamic_cast<ActivityProgress*>(ActivitiesManagerPanel::Instance()->GetActivityProgress(done))->SetVal(0.5f);
    AppStateManager::InitAppPause(true);
    const auto& pending = Recorded(t).pending;
    ASSERT_EQ(pending.size(), 7u);
    for (std::size_t i = 0; i < pending.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pending[i].title, "Bimbly Boy");
        EXPECT_EQ(pending[i].delaySeconds, LocalNotificationHandler::DELAYS[i]);
        // Searching backwards from position 0 can match at the very start only, so npos means the
        // text does not begin with the key prefix, as an untranslated key would.
        EXPECT_EQ(pending[i].message.rfind("Reminder_", 0), std::string::npos) << "a phrase, not its key";
    }
    const std::set<std::string> gym{engine::Translate("Reminder_Gym_1"), engine::Translate("Reminder_Gym_2")};
    EXPECT_TRUE(gym.contains(pending.front().message)) << pending.front().message;
    ASSERT_EQ(t.Events("reminders_scheduled").size(), 1u);
    EXPECT_EQ(t.Events("reminders_scheduled")[0]["count"], 7);
}

// The steps run on one game, each starting from what the last one left. Quitting after a pause
// must leave 7 pending, not 14, so the second set has to replace the first. Only the two resumes
// count as cancellations in the log; the replacement at quit adds no such event.
TEST_F(Reminders, ComingBackCancelsThemAndLeavingAgainNeverStacksASecondSet) {
    struct Step {
        const char* what;
        void (*run)();
        std::size_t pending;
    };
    const Step steps[] = {
        {"pause", [] { AppStateManager::InitAppPause(true); }, 7},
        {"resume", [] { AppStateManager::InitAppPause(false); }, 0},
        {"pause again", [] { AppStateManager::InitAppPause(true); }, 7},
        {"quit while away", [] { AppStateManager::InitAppQuit(); }, 7},
        {"resume", [] { AppStateManager::InitAppPause(false); }, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.run();
        EXPECT_EQ(Recorded(t).pending.size(), step.pending);
    }
    EXPECT_EQ(t.Events("reminders_cancelled").size(), 2u);
}

TEST(RemindersBeforeThePanel, APauseDuringTheSplashSchedulesNothing) {
    test::TestRuntime t;
    // The handler is added alone, without installing the game, so no activities panel exists to
    // rank. Both ways of leaving must then end quietly, with no reminder and no event.
    t.Create("Services").AddComponent<LocalNotificationHandler>();
    t.Step();
    AppStateManager::InitAppPause(true);
    AppStateManager::InitAppQuit();
    EXPECT_TRUE(Recorded(t).pending.empty());
    EXPECT_TRUE(t.Events("reminders_scheduled").empty());
}

TEST(ActivityNotificationMessages, AnActivityWithoutMessagesBorrowsAnyRow) {
    // A fixed seed gives the same draws on every run, so the count of distinct rows below cannot
    // vary between runs.
    engine::Random random(7);
    std::set<std::string> rows;
    for (int i = 0; i < 200; ++i) {
        const std::string key = ActivityNotificationMessages::GetMessageById("Breakfast", random);
        // Cutting at the last underscore turns "Reminder_Gym_2" into "Reminder_Gym", so the set
        // counts the rows borrowed from and not the single messages.
        rows.insert(key.substr(0, key.rfind('_')));
    }
    EXPECT_GE(rows.size(), 8u);
    // The same generator goes on from where the borrowing left it. An activity with its own row
    // must stay inside that row on every draw.
    for (int i = 0; i < 50; ++i) {
        const std::string key = ActivityNotificationMessages::GetMessageById("Gym", random);
        EXPECT_TRUE(key == "Reminder_Gym_1" || key == "Reminder_Gym_2") << key;
    }
}

}  // namespace
