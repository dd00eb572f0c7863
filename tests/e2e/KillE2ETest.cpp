/*
 * Starts the real program as a child process, ends it with SIGKILL so that it gets no chance to
 * tidy up, and then opens the save to see what survived. One test kills run after run on the same
 * save, in several parallel chains, and compares counters across each kill. The other makes a
 * payment fall due, kills shortly after the trace shows it, and runs the game again to see that it
 * is not paid twice. Both follow the child by polling its trace file, and both read the save after
 * waitpid has confirmed that the child is gone.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <thread>

#include "TempDir.h"
#include "e2e/ProgramRun.h"
#include "engine/storage/Database.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/WalletStore.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// Removes the folder when the test ends, however it ends.
/// What the save holds of the counters that only ever grow.
struct Counters {
    int sessions = 0;
    int roomOpened = 0;
    float roomSeconds = 0.0f;
};

/// One run of the game killed in the room.
struct Kill {
    // Seconds of wall clock between the test seeing the room in the trace and the kill.
    double delay = 0.0;
    bool roomReached = false;
    double roomAt = 0.0;    // game time of the room's load
    double aliveAt = 0.0;   // game time the run reached at least
    int setAside = 0;
    // The counters read after the previous kill in the chain, or zeros for the first one.
    Counters before;
    Counters after;
};

// Counts the files in the data folder whose name contains ".corrupt-". The comparison adds 0 or 1
// for each entry.
int SetAsideCount(const fs::path& data) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(data))
        count += entry.path().filename().string().find(".corrupt-") != std::string::npos;
    return count;
}

// Anything the save lacks stays zero, so a run killed before its first save reads as no progress.
Counters ReadCounters(const fs::path& data) {
    Counters c;
    auto db = engine::Database::Open(data / "save.db");
    engine::KeyValueStore store(*db);
    c.sessions = store.GetInt("SessionCounter").value_or(0);
    // Parsing without exceptions turns missing or broken text into a value that is not an object,
    // and the session count already read is still returned.
    nlohmann::json record = nlohmann::json::parse(store.GetString("PlayerInfoJsonData").value_or(""), nullptr, false);
    if (!record.is_object()) return c;
    // A missing key yields a null value here, and looping over null does nothing.
    for (const auto& entry : record["ActivityInfoManager"]["activityInfoData"]) {
        if (entry.value("name", "") != "Start") continue;
        c.roomOpened = entry.value("timesOpened", 0);
        c.roomSeconds = entry.value("timeSpent", 0.0f);
    }
    return c;
}

// The game time of the room's load, once the run's trace shows it.
std::optional<double> RoomLoadedAt(const fs::path& trace) {
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        // A plain text search keeps the frequent polling cheap, as full parsing is left for the
        // line that matters. It relies on the trace having no space after the colon in the name.
        if (line.find("\"scene_loaded\"") == std::string::npos || line.find("\"name\":\"Start\"") == std::string::npos) continue;
        // The game may still be writing this line. Half a line parses to a non-object and is
        // passed over, and the next poll reads the file afresh.
        const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_object()) return event.value("t", 0.0);
    }
    return std::nullopt;
}

// Game time lags the wall clock by at most a slow frame in a --realtime run; this much more is allowed.
constexpr double PACING_SLACK_SECONDS = 0.75;

// The last game time written to the trace: the run was alive at least until then.
double LastTraceTime(const fs::path& trace) {
    double last = 0.0;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        // The kill can cut the last line short; such a line is skipped and the time before it
        // stands.
        const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_object()) last = std::max(last, event.value("t", 0.0));
    }
    return last;
}

// Returns the child's process id, or -1 if it could not be started. The caller has to kill the
// child and wait for it.
pid_t Start(const fs::path& data, const fs::path& trace, const std::vector<std::string>& more = {}) {
    std::vector<std::string> args = {BIMBLY_PROGRAM, "--headless", "--realtime", "--no-render",
                                     "--data-dir", data.string(), "--trace", trace.string()};
    args.insert(args.end(), more.begin(), more.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of args, so args must not change from here until the
    // spawn. The list must end with a null pointer.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    // Sends the child's standard output and error to /dev/null, so parallel runs don't clutter the
    // test's own output.
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // posix_spawn reports failure through its return value, so the id is set back to -1 here for
    // the caller to test.
    if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&quiet);
    return pid;
}

// Kills the game at a seeded random moment after its room is up, again and again on one save.
std::vector<Kill> KillChain(const fs::path& dir, unsigned seed, int kills) {
    std::mt19937 random(seed);
    // The range reaches to both sides of the two second mark: some kills land before the room's
    // first save is due, others after it.
    std::uniform_real_distribution<double> delay(0.0, 4.5);
    const fs::path data = dir / "data";
    fs::create_directories(data);
    std::vector<Kill> done;
    Counters saved;
    for (int i = 0; i < kills; ++i) {
        Kill k;
        k.before = saved;
        k.delay = delay(random);
        const fs::path trace = dir / ("trace" + std::to_string(i) + ".jsonl");
        const pid_t pid = Start(data, trace);
        // A failed start cuts the chain short, which the test notices by the chain's length.
        if (pid < 0) break;
        const auto giveUp = std::chrono::steady_clock::now() + 20s;
        std::optional<double> room;
        while (!(room = RoomLoadedAt(trace)) && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(2ms);
        // Without a room there is nothing to time, but the child is still killed and reaped below,
        // so a timeout leaves no process behind.
        if (room) std::this_thread::sleep_for(std::chrono::duration<double>(k.delay));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        k.roomReached = room.has_value();
        k.roomAt = room.value_or(0.0);
        // Both values are cautious estimates of how far the game got, and the larger is kept. With
        // the room at 3.0 and a delay of 3.0 the second gives 5.25; a trace line at 5.5 would
        // raise it to 5.5.
        k.aliveAt = std::max(LastTraceTime(trace), k.roomAt + k.delay - PACING_SLACK_SECONDS);
        k.setAside = SetAsideCount(data);
        // The counters found now become the starting point of the next kill.
        k.after = saved = ReadCounters(data);
        done.push_back(k);
    }
    return done;
}
}  // namespace

TEST(KillE2E, KillsInTheRoomLoseNothingSavedTwoSecondsBefore) {
    constexpr int CHAINS = 5;
    constexpr int KILLS_EACH = 5;
    const test::TempDir dir("e2e-kill");
    std::vector<std::vector<Kill>> chains(CHAINS);
    std::vector<std::thread> threads;
    // Each thread writes its own element of a vector sized beforehand and works in its own folder,
    // so no lock is needed. The chain number is captured by copy because the loop goes on changing
    // it, and it also gives each chain a different seed.
    for (int c = 0; c < CHAINS; ++c)
        threads.emplace_back([&, c] { chains[c] = KillChain(dir / std::to_string(c), 20261224u + c, KILLS_EACH); });
    for (std::thread& t : threads) t.join();

    int checkedAfterTwoSeconds = 0;
    for (int c = 0; c < CHAINS; ++c) {
        ASSERT_EQ(chains[c].size(), static_cast<std::size_t>(KILLS_EACH));
        for (std::size_t i = 0; i < chains[c].size(); ++i) {
            const Kill& k = chains[c][i];
            SCOPED_TRACE("chain " + std::to_string(c) + ", kill " + std::to_string(i) + ", " + std::to_string(k.delay) +
                         " s after the room");
            ASSERT_TRUE(k.roomReached);
            EXPECT_EQ(k.setAside, 0);
            // These hold however early the kill came: counters may stand still but not fall back,
            // and one run adds at most one session.
            EXPECT_GE(k.after.sessions, k.before.sessions);
            EXPECT_GE(k.after.roomOpened, k.before.roomOpened);
            EXPECT_GE(k.after.roomSeconds, k.before.roomSeconds);
            EXPECT_LE(k.after.sessions, k.before.sessions + 1);
            // What the run saved two seconds before it was killed is on disk.
            const double inRoom = k.aliveAt - k.roomAt;
            // Shorter stays may be killed before the save was due, so nothing more is asked of
            // them.
            if (inRoom <= 2.0) continue;
            ++checkedAfterTwoSeconds;
            EXPECT_EQ(k.after.sessions, k.before.sessions + 1);
            EXPECT_EQ(k.after.roomOpened, k.before.roomOpened + 1);
            // Time spent is not earned: it is written with what is, or every half minute.
            EXPECT_GE(k.after.roomSeconds, k.before.roomSeconds + std::floor(inRoom - 32.0));
        }
    }
    // Guards against passing without having tested much: if nearly all runs were skipped above,
    // the stricter checks would prove little.
    EXPECT_GE(checkedAfterTwoSeconds, 5) << "too few runs lived long enough to check";
}

namespace {

// Every activity value the save keeps, the energy aside.
const char* const ACTIVITIES[] = {"ActingSchool", "Bathroom", "Breakfast", "Brushing", "Dance", "Dinner", "Dressing", "Gym",
                                  "Lunch", "MusicSchool", "Playroom", "RhymeSchool", "Sleep", "Snacks", "Yoga"};

/// A payment made at boot by the back key, the moment a kill is aimed at, and what the save must
/// hold after it.
struct PaidMoment {
    const char* name;
    // Writes the state that makes the payment fall due; the test saves the store afterwards.
    std::function<void(engine::KeyValueStore&)> seed;
    // The trace line written once the payment is committed.
    std::function<bool(const nlohmann::json&)> paid;
    // Runs on the save reopened after the kill.
    std::function<void(engine::KeyValueStore&)> check;
};

// The balance the trace last showed.
std::optional<int> LastBalance(const fs::path& trace) {
    // Later lines overwrite earlier ones; the result stays empty if no coins line was written.
    std::optional<int> balance;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_object() && event.value("event", "") == "coins") balance = event.value("balance", 0);
    }
    return balance;
}

// Reads the whole trace anew on each call, so it can be polled while the game writes; an
// unfinished line is ignored until it is complete.
bool TraceHas(const fs::path& trace, const std::function<bool(const nlohmann::json&)>& match) {
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_object() && match(event)) return true;
    }
    return false;
}
}  // namespace

// Killed 0.1 to 0.5 s after a payment: the coins and what they paid for are both in the save, and
// the next start pays nothing again.
TEST(KillE2E, AKillJustAfterAPaymentKeepsTheCoinsAndWhatTheyPaidForAndPaysNothingTwice) {
    const PaidMoment moments[] = {
        {"the mini games' coins claimed at home",
         [](engine::KeyValueStore& s) { s.SetInt("CoinCollector_coinsEarned", 40); },
         [](const nlohmann::json& e) { return e.value("event", "") == "coins" && e.value("balance", 0) == 40; },
         [](engine::KeyValueStore& s) { EXPECT_EQ(s.GetInt("CoinCollector_coinsEarned").value_or(-1), 0) << "claimed, not offered again"; }},
        {"the level reward taken",
         [](engine::KeyValueStore& s) {
             // With every activity full, the level reward is due as soon as the game starts.
             for (const char* activity : ACTIVITIES) s.SetFloat(std::string("ActivityProgress_") + activity, 1.0f);
         },
         [](const nlohmann::json& e) { return e.value("event", "") == "level" && e.value("levelUp", false); },
         [](engine::KeyValueStore& s) {
             EXPECT_EQ(s.GetInt("Level"), 2);
             for (const char* activity : ACTIVITIES)
                 EXPECT_EQ(s.GetFloat(std::string("ActivityProgress_") + activity).value_or(-1.0f), 0.0f) << activity << " emptied with the level";
         }},
    };
    std::mt19937 random(20261231u);
    std::uniform_real_distribution<double> delay(0.1, 0.5);
    for (const PaidMoment& m : moments) {
        for (int run = 0; run < 3; ++run) {
            const double after = delay(random);
            SCOPED_TRACE(std::string(m.name) + ", killed " + std::to_string(after) + " s after it");
            // A new folder for each run, since a save that has already been paid could not show
            // the payment again.
            const test::TempDir dir("e2e-kill-paid");
            const fs::path data = dir / "data";
            e2e::ProgramRun::TakeTheFirstRunGift(data);
            {
                // The inner block closes the store and the database before the game opens the same
                // file.
                auto db = engine::Database::Open(data / "save.db");
                engine::KeyValueStore store(*db);
                m.seed(store);
                ASSERT_TRUE(store.Save());
            }
            const fs::path trace = dir / "trace.jsonl";
            // The temporary stream is closed at the end of this statement, so the script is
            // complete on disk before the game starts.
            std::ofstream(dir / "back.json") << R"([{"t": 3.5, "key": "back"}])";
            const pid_t pid = Start(data, trace, {"--script", (dir / "back.json").string()});
            ASSERT_GT(pid, 0);
            const auto giveUp = std::chrono::steady_clock::now() + 30s;
            bool paid = false;
            while (!(paid = TraceHas(trace, m.paid)) && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(2ms);
            // The delay counts from when the test saw the payment in the trace, which is slightly
            // after it was written.
            std::this_thread::sleep_for(std::chrono::duration<double>(after));
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            // Checked after the child is killed and reaped, because a failed assertion leaves the
            // test at once and would otherwise leave the game running.
            ASSERT_TRUE(paid);
            const std::optional<int> shown = LastBalance(trace);
            ASSERT_TRUE(shown.has_value());
            {
                auto db = engine::Database::Open(data / "save.db");
                engine::KeyValueStore store(*db);
                // The trace holds what was shown and the wallet what was stored; a kill between
                // the two must not leave them apart.
                EXPECT_EQ(engine::WalletStore(*db, nullptr).Balance(), *shown) << "the coins the child saw are kept";
                m.check(store);
            }
            const fs::path again = dir / "again.jsonl";
            // Starts again on the same save with the same back key. At 60 frames a second 400
            // frames last about 6.7 seconds, well past the key at 3.5, so a second payment would
            // have time to show.
            ASSERT_EQ(e2e::ProgramRun::Run("--headless --no-render --frames 400 --data-dir '" + data.string() + "' --trace '" +
                                               again.string() + "' --script '" + (dir / "back.json").string() + "'",
                                           dir),
                      0);
            EXPECT_FALSE(TraceHas(again, [](const nlohmann::json& e) { return e.value("event", "") == "coins"; })) << "nothing paid again";
            EXPECT_FALSE(TraceHas(again, [](const nlohmann::json& e) { return e.value("event", "") == "level_celebration"; }));
        }
    }
}
