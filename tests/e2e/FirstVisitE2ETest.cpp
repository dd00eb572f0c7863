#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include "TempDir.h"
#include "e2e/MicTrack.h"
#include "e2e/ProgramRun.h"
#include "e2e/ScreenPlaces.h"
#include "e2e/VisitTrace.h"
#include "engine/storage/Database.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/WalletStore.h"

using e2e::ProgramRun;

namespace first_visit {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Screen fractions (y up) at 1280x720, beside the shared ones: at home the tooth promotion under
// the settings, the picture of the promotions card.
constexpr double TOOTH_PROMOTION[] = {0.113, 0.6};
constexpr double PROMOTION_PICTURE[] = {0.5, 0.52};

// Game seconds: the gift taken, a sentence right after, two quiet words, the promotion, the
// brushing, and home. The kill comes this long after the teeth are clean.
constexpr double GIFT_AT = 2.0, ANSWER_AT = 2.3, QUIET_AT = 8.0, PROMOTION_AT = 12.5, SCRUB_FROM = 18.5, SCRUB_UNTIL = 30.5,
                 HOME_AT = 31.0, KILL_AFTER_CLEAN = 3.0;
constexpr int GIFT = 500, BRUSHING_PAY = 25;

nlohmann::json Visit() {
    nlohmann::json s = nlohmann::json::array();
    e2e::Tap(s, GIFT_AT, e2e::DIALOG_BUTTON);
    e2e::Tap(s, PROMOTION_AT, TOOTH_PROMOTION);
    e2e::Tap(s, PROMOTION_AT + 1.0, PROMOTION_PICTURE);
    e2e::Tap(s, SCRUB_FROM - 2.5, e2e::CUP);
    e2e::Tap(s, SCRUB_FROM - 1.5, e2e::TUBE);
    e2e::Scrub(s, SCRUB_FROM, SCRUB_UNTIL, e2e::BRUSH_UNDER_TUBE, e2e::ON_HIS_MOUTH);
    e2e::Tap(s, HOME_AT, e2e::HOUSE);
    return s;
}

// The lines a run has written; one cut short by the kill is left out.
std::vector<nlohmann::json> TraceLeft(const fs::path& trace) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_object()) lines.push_back(std::move(event));
    }
    return lines;
}

std::optional<double> CleanTeethAt(const std::vector<nlohmann::json>& lines) {
    for (const auto& e : ProgramRun::Events(lines, "progress"))
        if (e["name"] == "Brushing" && e["value"].get<float>() >= 1.0f) return e["t"].get<double>();
    return std::nullopt;
}

/// Follows a running program's trace, reading only what was added since the last look so that
/// watching stays cheap beside the game: when the teeth got clean, whether he was home after
/// that, and the latest game time seen.
class VisitWatch {
public:
    explicit VisitWatch(fs::path trace) : trace_(std::move(trace)) {}

    void Look() {
        std::ifstream in(trace_);
        in.seekg(readUpTo_);
        // A line still being written has no end yet and waits for the next look.
        for (std::string line; std::getline(in, line) && !in.eof();) {
            readUpTo_ += static_cast<std::streamoff>(line.size()) + 1;
            const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
            if (!event.is_object()) continue;
            last = event.value("t", last);
            if (!clean) clean = CleanTeethAt({event});
            home = home || (clean && event.value("event", "") == "scene_loaded" && event.value("name", "") == "Start");
        }
    }

    std::optional<double> clean;
    bool home = false;
    double last = 0.0;

private:
    fs::path trace_;
    std::streamoff readUpTo_ = 0;
};

double LastTime(const std::vector<nlohmann::json>& lines) { return lines.empty() ? 0.0 : lines.back().value("t", 0.0); }

/// Plays the visit in real time and kills the program once he is home and at least
/// `KILL_AFTER_CLEAN` game seconds have passed since the teeth got clean (a loaded machine may
/// run the game behind the wall clock, and the room writes a line only now and then); the
/// trace it left.
std::vector<nlohmann::json> PlayUntilKilled(const fs::path& dir) {
    const fs::path trace = dir / "visit.jsonl";
    const pid_t pid = ProgramRun::Start("--headless --realtime --data-dir '" + (dir / "data").string() + "' --trace '" + trace.string() +
                                            "' --script '" + (dir / "visit.json").string() + "' --mic '" + (dir / "mic.wav").string() + "@0'",
                                        dir);
    VisitWatch watch(trace);
    const auto giveUp = std::chrono::steady_clock::now() + 3min;
    std::optional<std::chrono::steady_clock::time_point> homeSeen;
    while (std::chrono::steady_clock::now() < giveUp && ::waitpid(pid, nullptr, WNOHANG) == 0) {
        watch.Look();
        if (watch.home && !homeSeen) homeSeen = std::chrono::steady_clock::now();
        const bool late = watch.clean && watch.last >= *watch.clean + KILL_AFTER_CLEAN;
        if (homeSeen && (late || std::chrono::steady_clock::now() - *homeSeen > std::chrono::duration<double>(KILL_AFTER_CLEAN))) break;
        std::this_thread::sleep_for(10ms);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return TraceLeft(trace);
}

std::optional<double> SceneLoadedAt(const std::vector<nlohmann::json>& lines, const std::string& name, double after) {
    for (const auto& e : ProgramRun::Events(lines, "scene_loaded"))
        if (e["name"] == name && e["t"].get<double>() > after) return e["t"].get<double>();
    return std::nullopt;
}

int ShownBalance(const std::vector<nlohmann::json>& lines) {
    const auto coins = ProgramRun::Events(lines, "coins");
    return coins.empty() ? -1 : coins.back()["balance"].get<int>();
}

struct Saved {
    int balance = -1;
    float brushing = -1.0f;
    bool giftTaken = false;
};

Saved ReadSave(const fs::path& data) {
    auto database = engine::Database::Open(data / "save.db");
    engine::KeyValueStore store(*database);
    return {engine::WalletStore(*database, nullptr).Balance(), store.GetFloat("ActivityProgress_Brushing").value_or(-1.0f),
            store.GetInt("InitialCoinsClaimed_bool").value_or(0) == 1};
}

// A newcomer's first visit in the real program, as a small child plays it: the gift taken and a
// sentence said the moment it closes, two quiet words, the tooth promotion into the bathroom, a
// finger scrubbing on his mouth until the teeth are clean, the house button home, and the game
// killed three seconds later. The next start keeps the clean teeth and the coins and pays nothing
// twice.
TEST(FirstVisitE2E, TheGiftTalkBrushingFromThePromotionHomeAKillAndARestartThatKeepsIt) {
    const test::TempDir dir("e2e-first-visit");
    const auto voices = e2e::TestVoices::Read();
    ASSERT_TRUE(voices.Usable());
    const double sentence = voices.offset - voices.onset;
    ASSERT_TRUE(voices.WriteMic(dir / "mic.wav", 14.0, ANSWER_AT, QUIET_AT));
    std::ofstream(dir / "visit.json") << Visit().dump();

    const auto visit = PlayUntilKilled(dir);
    const auto closes = ProgramRun::Events(visit, "dialog_closed");
    ASSERT_FALSE(closes.empty());
    EXPECT_EQ(closes[0]["result"], "ACCEPT") << "the gift";
    const double giftClosed = closes[0]["t"].get<double>();

    const auto listens = e2e::TimesOf(visit, "startListenEvent"), talks = e2e::TimesOf(visit, "startTalkingEvent"),
               ends = e2e::TimesOf(visit, "endTalkingEvent");
    ASSERT_GE(listens.size(), 2u);
    ASSERT_EQ(talks.size(), 2u) << "the sentence and the quiet words";
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_LE(listens[0], giftClosed + 0.5) << "he listens as soon as the gift closes";
    // He says back what he heard and the half second of quiet that ended it.
    EXPECT_NEAR(ends[0] - talks[0], sentence + 0.5, 0.15) << "the sentence comes back whole";
    EXPECT_GT(talks[1], QUIET_AT);
    EXPECT_GT(ends[1] - talks[1], 1.3 + 0.4) << "both quiet words, not the first alone";

    bool fromThePromotion = false;
    for (const auto& e : ProgramRun::Events(visit, "panel_opened")) fromThePromotion |= e["name"] == "MoreAppsPanel";
    EXPECT_TRUE(fromThePromotion);
    const auto bathroom = SceneLoadedAt(visit, "Brushing", PROMOTION_AT);
    ASSERT_TRUE(bathroom.has_value()) << "the promotion opens the bathroom";
    const auto clean = CleanTeethAt(visit);
    ASSERT_TRUE(clean.has_value()) << "the finger on his mouth brushes";
    EXPECT_GT(*clean, *bathroom);
    EXPECT_TRUE(SceneLoadedAt(visit, "Start", *clean).has_value()) << "the house button takes him home";
    EXPECT_GE(LastTime(visit), *clean + 2.0) << "killed after what the save promises to keep";
    EXPECT_LT(LastTime(visit), *clean + KILL_AFTER_CLEAN + 3.0) << "killed soon after";
    EXPECT_EQ(ShownBalance(visit), GIFT + BRUSHING_PAY);

    const Saved killed = ReadSave(dir / "data");
    EXPECT_TRUE(killed.giftTaken);
    EXPECT_EQ(killed.balance, GIFT + BRUSHING_PAY) << "the coins the child saw";
    EXPECT_FLOAT_EQ(killed.brushing, 1.0f) << "the clean teeth survive the kill";

    const fs::path again = dir / "again.jsonl";
    ASSERT_EQ(ProgramRun::Run("--headless --no-render --frames 300 --data-dir '" + (dir / "data").string() + "' --trace '" + again.string() + "'", dir), 0);
    const auto restart = ProgramRun::ReadTrace(again);
    EXPECT_TRUE(ProgramRun::Events(restart, "dialog_opened").empty()) << "no second gift";
    for (const auto& e : ProgramRun::Events(restart, "coins")) EXPECT_EQ(e["balance"], GIFT + BRUSHING_PAY) << "nothing paid twice";
    const Saved restarted = ReadSave(dir / "data");
    EXPECT_EQ(restarted.balance, GIFT + BRUSHING_PAY);
    EXPECT_FLOAT_EQ(restarted.brushing, 1.0f);
}

}  // namespace first_visit
