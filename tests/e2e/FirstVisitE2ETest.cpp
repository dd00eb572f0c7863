#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <optional>
#include <thread>

#include "TempDir.h"
#include "e2e/MicTrack.h"
#include "e2e/ProgramRun.h"
#include "engine/storage/Database.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/WalletStore.h"

using e2e::ProgramRun;

namespace first_visit {
namespace fs = std::filesystem;
using namespace std::chrono_literals;
const std::string DATA = BIMBLY_TEST_DATA;

// Screen fractions (y up) at 1280x720: the gift's button; at home the tooth promotion under the
// settings, the picture of the promotions card; in the bathroom the brush in its cup, the tube,
// the brush lying under it once pasted, his mouth, and the house button.
constexpr double GIFT_BUTTON[] = {0.5, 0.3};
constexpr double TOOTH_PROMOTION[] = {0.113, 0.6};
constexpr double PROMOTION_PICTURE[] = {0.5, 0.52};
constexpr double CUP[] = {0.6875, 0.424};
constexpr double TUBE[] = {0.309, 0.424};
constexpr double BRUSH_UNDER_TUBE[] = {0.24, 0.264};
constexpr double ON_HIS_MOUTH[] = {0.5, 0.505};
constexpr double HOUSE[] = {0.113, 0.8};

// Game seconds: the gift taken, a sentence right after, two quiet words, the promotion, the
// brushing, and home. The kill comes this long after the teeth are clean.
constexpr double GIFT_AT = 2.0, ANSWER_AT = 2.3, QUIET_AT = 8.0, PROMOTION_AT = 12.5, SCRUB_FROM = 18.5, SCRUB_UNTIL = 30.5,
                 HOME_AT = 31.0, KILL_AFTER_CLEAN = 3.0;
constexpr int GIFT = 500, BRUSHING_PAY = 25;

nlohmann::json Touch(double t, const char* kind, const double (&at)[2]) { return {{"t", t}, {"touch", kind}, {"x", at[0]}, {"y", at[1]}}; }

void TapAt(nlohmann::json& s, double t, const double (&at)[2]) {
    s.push_back(Touch(t, "down", at));
    s.push_back(Touch(t + 0.1, "up", at));
}

nlohmann::json Visit() {
    nlohmann::json s = nlohmann::json::array();
    TapAt(s, GIFT_AT, GIFT_BUTTON);
    TapAt(s, PROMOTION_AT, TOOTH_PROMOTION);
    TapAt(s, PROMOTION_AT + 1.0, PROMOTION_PICTURE);
    TapAt(s, SCRUB_FROM - 2.5, CUP);
    TapAt(s, SCRUB_FROM - 1.5, TUBE);
    s.push_back(Touch(SCRUB_FROM, "down", BRUSH_UNDER_TUBE));
    int i = 0;
    for (double t = SCRUB_FROM + 0.05; t < SCRUB_UNTIL; t += 0.05, ++i) {
        const double at[2] = {ON_HIS_MOUTH[0] + 0.008 * std::sin(i * 0.9), ON_HIS_MOUTH[1] + 0.004 * std::cos(i * 0.9)};
        s.push_back(Touch(t, "move", at));
    }
    s.push_back(Touch(SCRUB_UNTIL, "up", ON_HIS_MOUTH));
    TapAt(s, HOME_AT, HOUSE);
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

std::vector<double> Times(const std::vector<nlohmann::json>& lines, const std::string& event) {
    std::vector<double> at;
    for (const auto& e : ProgramRun::Events(lines, event)) at.push_back(e["t"].get<double>());
    return at;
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
    const auto speech = engine::ReadSoundFile(DATA + "/speech.wav");
    const auto quiet = engine::ReadSoundFile(DATA + "/quiet_words.wav");
    ASSERT_TRUE(speech && quiet && speech->frequency == quiet->frequency);
    std::ifstream speechInfo(DATA + "/speech.json");
    const nlohmann::json info = nlohmann::json::parse(speechInfo);
    const double onset = info["onset"].get<double>(), sentence = info["offset"].get<double>() - onset;
    e2e::MicTrack mic(14.0, speech->frequency);
    mic.Place(*speech, ANSWER_AT - onset);
    mic.Place(*quiet, QUIET_AT);
    ASSERT_TRUE(mic.Write(dir / "mic.wav"));
    std::ofstream(dir / "visit.json") << Visit().dump();

    const auto visit = PlayUntilKilled(dir);
    const auto closes = ProgramRun::Events(visit, "dialog_closed");
    ASSERT_FALSE(closes.empty());
    EXPECT_EQ(closes[0]["result"], "ACCEPT") << "the gift";
    const double giftClosed = closes[0]["t"].get<double>();

    const auto listens = Times(visit, "startListenEvent"), talks = Times(visit, "startTalkingEvent"), ends = Times(visit, "endTalkingEvent");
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
