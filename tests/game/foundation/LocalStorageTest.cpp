/*
 * Checks how saved values, sessions, dates and app pauses behave by running the game's foundation
 * code on throwaway runtimes. The storage tests go through one helper that starts a runtime on a
 * kept folder with a fixed clock, runs a body and saves, so a second run sees what the first one
 * left behind. Some tests write straight into the underlying store, past the LocalStorage layer,
 * to plant odd values or to see the real key names. The date tests need no runtime: they change
 * the process time zone or feed texts to the parser.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "TempDir.h"
#include "TestRuntime.h"
#include "engine/core/Log.h"
#include "engine/storage/Database.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Storage.h"
#include "game/TestClock.h"
#include "game/foundation/AppStateManager.h"
#include "game/foundation/DateUtils.h"
#include "game/foundation/LocalStorage.h"

using namespace std::chrono_literals;

namespace {
// Nine in the morning UTC, so whole days and calendar days part ways: 47 hours later it is 08:00
// two calendar days on, yet only one full day has passed.
const UtcTime INSTALL = std::chrono::sys_days(std::chrono::year(2026) / 12 / 1) + 9h;

/// Each run is a fresh runtime over the same save folder, with the clock set to `now`.
struct Runs {
    // Outlives the runtime made in each Run, which is what lets a later run find the save of an
    // earlier one.
    test::TempDir dir{"ls"};

    template <class F>
    void Run(UtcTime now, F&& during) {
        // The order matters: the options name the folder before the runtime is built, and the
        // fixed clock is handed over before the body runs, so times read in the body come from
        // `now`.
        engine::RuntimeOptions o = test::TestRuntime::DefaultOptions();
        o.dataDir = dir;
        test::TestRuntime t({.headless = true}, o);
        t.runtime.Own<IClock>(std::make_unique<test::FixedClock>(now));
        during(t);
        // Saving has to happen while `t` still exists, since the runtime is torn down when this
        // method returns.
        LocalStorage::Save();
    }
};
}  // namespace

TEST(LocalStorage, CountsSessionsAndWholeDaysSinceInstall) {
    struct Case {
        const char* name;
        std::chrono::seconds later;
        int days;
    };
    // Whole days are the distance in time cut down to full 24 hours, whichever way the clock
    // moved: 25 / 24 and 47 / 24 give 1, and 50 hours back gives 2, not -2.
    const Case cases[] = {{"25 hours later", 25h, 1}, {"47 hours later", 47h, 1}, {"clock set back 50 hours", -50h, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, otherwise the session count would go on from the case before
        // instead of starting at 1.
        Runs runs;
        runs.Run(INSTALL, [](test::TestRuntime&) {
            EXPECT_EQ(LocalStorage::GetSessionCount(), 1);
            // The fallback of -1 tells a stored 0 apart from a key that was not written.
            EXPECT_EQ(LocalStorage::GetInt("DaysSinceInstalled", -1), 0);
            EXPECT_EQ(LocalStorage::GetDateTime("InstallTimeStamp_"), INSTALL);
            EXPECT_EQ(LocalStorage::GetDateTime("_LastBonusTime"), INSTALL);
        });
        runs.Run(INSTALL + c.later, [&](test::TestRuntime&) {
            EXPECT_EQ(LocalStorage::GetSessionCount(), 2);
            EXPECT_EQ(LocalStorage::GetInt("DaysSinceInstalled", -1), c.days);
        });
    }
}

TEST(LocalStorage, SessionCountStopsAtTheLargestCount) {
    Runs runs;
    // This run leaves the largest int in the save, so counting the next session by plain addition
    // would overflow. The second run must find the same number again.
    runs.Run(INSTALL, [](test::TestRuntime&) { LocalStorage::SetInt("SessionCounter", std::numeric_limits<int>::max()); });
    runs.Run(INSTALL + 1h, [](test::TestRuntime&) {
        EXPECT_EQ(LocalStorage::GetSessionCount(), std::numeric_limits<int>::max());
    });
    std::filesystem::remove_all(runs.dir);
}

TEST(LocalStorage, EncodesBooleansAndDates) {
    Runs runs;
    runs.Run(INSTALL, [](test::TestRuntime& t) {
        // Planted under the suffixed name that GetBool looks up. A 2 reads as false, so the rule
        // is not "anything but zero is true".
        engine::Storage::For(t.runtime).GetStore().SetInt("Odd_bool", 2);
        EXPECT_FALSE(LocalStorage::GetBool("Odd_bool"));
        EXPECT_FALSE(LocalStorage::GetBool("Missing"));
        LocalStorage::SetBool("HasRated", true);
        EXPECT_TRUE(LocalStorage::GetBool("HasRated"));
        EXPECT_TRUE(engine::Storage::For(t.runtime).GetStore().HasKey("HasRated_bool"));

        // The two HasKey calls differ: LocalStorage also finds a value under its suffixed name,
        // while the store knows nothing but the exact key.
        EXPECT_TRUE(LocalStorage::HasKey("_LastBonusTime")) << "only the _date key was written";
        EXPECT_FALSE(engine::Storage::For(t.runtime).GetStore().HasKey("_LastBonusTime"));

        // These three lines depend on their order. Reading a missing date writes the current time
        // under it, so the key is absent before the read and present after it.
        EXPECT_FALSE(LocalStorage::HasKey("Level_TimeStamp_3"));
        EXPECT_EQ(LocalStorage::GetDateTime("Level_TimeStamp_3"), INSTALL) << "a date never written reads as now";
        EXPECT_TRUE(LocalStorage::HasKey("Level_TimeStamp_3"));

        // A date that cannot be parsed is treated like a missing one: the read returns now and
        // overwrites the bad text, which is why the raw string afterwards is the formatted clock
        // time and the difference from now is 0.
        engine::Storage::For(t.runtime).GetStore().SetString("Broken_date", "23/12/2026 10:00:00");
        EXPECT_EQ(LocalStorage::GetDateTime("Broken"), INSTALL);
        EXPECT_EQ(LocalStorage::GetString("Broken_date"), DateUtils::Format(INSTALL));
        EXPECT_EQ(DateUtils::DifferenceInTimeFromNow("Broken", true), 0);
    });
}

namespace {
/// The machine's time zone as a family's desktop sets it, for one test; the one before comes back after.
class TimeZoneForTest {
public:
    // The old value is copied into a string before setenv, because the pointer from getenv may not
    // survive the change. tzset makes the C library take up the new zone.
    explicit TimeZoneForTest(const char* zone) {
        if (const char* before = std::getenv("TZ")) before_ = before;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    // An unset TZ and an empty one do not mean the same, so a variable that was absent is removed
    // again rather than set to an empty text.
    ~TimeZoneForTest() {
        if (before_) ::setenv("TZ", before_->c_str(), 1);
        else ::unsetenv("TZ");
        ::tzset();
    }
    // A copy would put the old zone back a second time, possibly in the middle of another test.
    TimeZoneForTest(const TimeZoneForTest&) = delete;
    TimeZoneForTest& operator=(const TimeZoneForTest&) = delete;

private:
    // Empty when TZ was not set at construction.
    std::optional<std::string> before_;
};
}  // namespace

// A child's "today" turns at midnight where he plays, not at midnight in Greenwich.
TEST(DateUtils, TheLocalDayTurnsAtLocalMidnight) {
    struct Case {
        const char* zone;
        UtcTime at;
        const char* day;
    };
    const std::chrono::sys_days dec23 = std::chrono::year(2026) / 12 / 23, dec31 = std::chrono::year(2026) / 12 / 31;
    // In this TZ notation the sign counts hours to add to local time to reach UTC. WEST+5 is
    // therefore five hours behind, and its midnight falls at 05:00 UTC; EAST-10 is ten hours
    // ahead, and its new year begins at 14:00 UTC on the 31st. Each zone is tried one second
    // before the turn and exactly on it.
    const Case cases[] = {
        {"UTC0", dec23 - 1s, "2026-12-22"},
        {"UTC0", dec23, "2026-12-23"},
        {"WEST+5", dec23 + 5h - 1s, "2026-12-22"},
        {"WEST+5", dec23 + 5h, "2026-12-23"},
        {"EAST-10", dec31 + 14h - 1s, "2026-12-31"},
        {"EAST-10", dec31 + 14h, "2027-01-01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + DateUtils::Format(c.at));
        // Built anew for each case, so the former zone is back before the next one is set.
        const TimeZoneForTest zone(c.zone);
        EXPECT_EQ(DateUtils::LocalDay(c.at), c.day);
    }
}

TEST(DateUtils, ReadsBackOnlyWhatItWrites) {
    const UtcTime written = std::chrono::sys_days(std::chrono::year(2026) / 12 / 23) + 23h + 59min + 59s;
    EXPECT_EQ(DateUtils::Parse(DateUtils::Format(written)), written);
    EXPECT_EQ(DateUtils::Parse("2026-12-23T00:00:00Z"), std::chrono::sys_days(std::chrono::year(2026) / 12 / 23));
    // Each text breaks one thing: hour 24, minute 60, second 60, a day the month does not have, a
    // negative hour, no Z, an offset in place of Z, and a letter after the Z.
    for (const char* text : {"2026-12-23T24:00:00Z", "2026-12-23T23:60:00Z", "2026-12-23T23:59:60Z", "2026-02-30T10:00:00Z",
                             "2026-12-23T-1:00:00Z", "2026-12-23T10:00:00", "2026-12-23T10:00:00+01", "2026-12-23T10:00:00Zx"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(DateUtils::Parse(text), std::nullopt);
    }
}

TEST(AppStateManager, ListenersRunBeforeTheFlushAndResumeDoesNotFlush) {
    test::TestRuntime t;
    std::vector<std::string> order;
    engine::Storage::For(t.runtime).GetStore().Saved.Subscribe([&](int) { order.push_back("flush"); });
    // Both listeners write a value, so the store has something to flush, and a flush that came
    // before them would leave that value unsaved. Resume writes too, but its change waits until
    // quit.
    const auto pause = AppStateManager::OnAppPause().Subscribe([&](bool paused) {
        LocalStorage::SetInt("written", 1);
        order.push_back(paused ? "pause" : "resume");
    });
    const auto quit = AppStateManager::OnAppQuit().Subscribe([&] {
        LocalStorage::SetInt("written", 2);
        order.push_back("quit");
    });
    AppStateManager::InitAppPause(true);
    AppStateManager::InitAppPause(false);
    AppStateManager::InitAppQuit();
    EXPECT_EQ(order, (std::vector<std::string>{"pause", "flush", "resume", "quit", "flush"}));
    EXPECT_FALSE(engine::Storage::For(t.runtime).GetStore().HasUnsavedChanges());
    // The listeners refer to the local `order`, so they are taken off before it goes out of scope.
    AppStateManager::OnAppPause().Unsubscribe(pause);
    AppStateManager::OnAppQuit().Unsubscribe(quit);
}

TEST(LocalStorage, ASessionCounterOutOfRangeOrOfTheWrongKindIsNeverLostUnseen) {
    struct Case {
        const char* name;
        std::function<void(engine::KeyValueStore&)> store;
        int sessions;
        // True when the original value must also be found under the key with "_damaged" added.
        bool keptAside;
    };
    // Starting a run adds one session to what could be read. Text "41" is still a number, so it
    // gives 42, but is kept aside for being the wrong kind. Too large a number is capped and not
    // kept aside; a negative, a word or a fraction starts again at 1.
    const Case cases[] = {
        {"at the 32-bit maximum", [](engine::KeyValueStore& s) { s.SetInt("SessionCounter", INT32_MAX); }, INT32_MAX, false},
        {"beyond 32 bits", [](engine::KeyValueStore& s) { s.SetInt("SessionCounter", 5'000'000'000LL); }, INT32_MAX, false},
        {"negative", [](engine::KeyValueStore& s) { s.SetInt("SessionCounter", -5); }, 1, true},
        {"a number written as text", [](engine::KeyValueStore& s) { s.SetString("SessionCounter", "41"); }, 42, true},
        {"words", [](engine::KeyValueStore& s) { s.SetString("SessionCounter", "many"); }, 1, true},
        {"a fraction", [](engine::KeyValueStore& s) { s.SetFloat("SessionCounter", 2.5f); }, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runs runs;
        {
            // The inner block closes this store and its database before the run opens the same
            // save.
            auto db = engine::Database::Open(runs.dir / "save.db");
            engine::KeyValueStore store(*db);
            c.store(store);
            ASSERT_TRUE(store.Save());
        }
        runs.Run(INSTALL, [&](test::TestRuntime& t) {
            EXPECT_EQ(LocalStorage::GetSessionCount(), c.sessions);
            EXPECT_EQ(engine::Storage::For(t.runtime).GetStore().HasKey("SessionCounter_damaged"), c.keptAside);
        });
    }
}

TEST(LocalStorage, AValueOfTheWrongKindIsLoggedOnceAndKeptAside) {
    Runs runs;
    // The log lies next to the save folder, not inside it, which is why the test removes it itself
    // at the end.
    const std::filesystem::path log = runs.dir.Path().string() + ".log";
    engine::Log::OpenFile(log);
    runs.Run(INSTALL, [](test::TestRuntime& t) {
        engine::Storage::For(t.runtime).GetStore().SetString("Level", "three");
        // Three reads of the same bad value, of which only the first may write to the log.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(LocalStorage::GetInt("Level", 0), 0);
        EXPECT_EQ(engine::Storage::For(t.runtime).GetStore().GetString("Level_damaged"), "three");
    });
    // Closed first, so that what was logged has reached the file before it is read.
    engine::Log::CloseFile();
    std::ifstream in(log);
    int lines = 0;
    // Adds 1 for each line that holds the name. The quotes are part of the search, so a line
    // naming 'Level_damaged' does not match.
    for (std::string line; std::getline(in, line);) lines += line.find("'Level'") != std::string::npos;
    EXPECT_EQ(lines, 1);
    std::filesystem::remove(log);
}
