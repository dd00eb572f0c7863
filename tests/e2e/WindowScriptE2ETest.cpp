#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "TempDir.h"
#include "e2e/ProgramRun.h"

using e2e::ProgramRun;

namespace {

// Screen fractions (y up) at 1280x720: the "Care" group button and the activities panel's
// "Brush teeth" row.
constexpr double CARE[] = {0.894, 0.6};
constexpr double BRUSH_TEETH_ROW[] = {0.324, 0.576};
constexpr int FRAMES = 840;

nlohmann::json Tap(double t, const double (&at)[2]) {
    return {{{"t", t}, {"touch", "down"}, {"x", at[0]}, {"y", at[1]}}, {{"t", t + 0.1}, {"touch", "up"}, {"x", at[0]}, {"y", at[1]}}};
}

/// Into the bathroom through the activities panel, then the back key twice: the panel, home.
nlohmann::json ToTheBathroomAndBack() {
    nlohmann::json s = nlohmann::json::array();
    for (const auto& taps : {Tap(4.0, CARE), Tap(5.0, BRUSH_TEETH_ROW)}) s.insert(s.end(), taps.begin(), taps.end());
    s.push_back({{"t", 10.0}, {"key", "back"}});
    s.push_back({{"t", 12.0}, {"key", "back"}});
    return s;
}

/// What a run did, in order: the scenes it loaded and the panels it opened and closed.
std::vector<std::string> Path(const std::filesystem::path& trace) {
    std::vector<std::string> path;
    for (const auto& e : ProgramRun::ReadTrace(trace)) {
        const std::string event = e.value("event", "");
        if (event == "scene_loaded" || event == "panel_opened" || event == "panel_closed")
            path.push_back(event + " " + e.value("name", ""));
    }
    return path;
}

/// The trace of `<launcher> bimbly <args>` run in `dir`, with the script, a save past the
/// first-run gift and no internet (a window would otherwise ask the machine's network).
std::filesystem::path RunScript(const std::string& launcher, const std::string& args, const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "script.json") << ToTheBathroomAndBack().dump();
    ProgramRun::TakeTheFirstRunGift(dir / "data");
    const auto trace = dir / "trace.jsonl";
    const std::string command = launcher + " '" + BIMBLY_PROGRAM + "' " + args + " --offline --frames " + std::to_string(FRAMES) +
                                " --script '" + (dir / "script.json").string() + "' --data-dir '" + (dir / "data").string() +
                                "' --trace '" + trace.string() + "' > '" + (dir / "out.log").string() + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return trace;
}

}  // namespace

// A script played in a real window (on a virtual X server) reaches the same scenes and panels
// as headless: its taps come in on the game's clock and land on the window's pixels.
TEST(WindowScriptE2E, AScriptInAWindowReachesTheSameEndAsHeadless) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run: install xvfb and xauth to run the window";
    const test::TempDir dir("e2e-window-script");
    const auto headless = Path(RunScript("", "--headless", dir / "headless"));
    // No sound card is needed: the window plays into a device that only keeps time.
    const auto window = Path(RunScript("SDL_AUDIODRIVER=dummy xvfb-run -a", "", dir / "window"));

    std::vector<std::string> scenes;
    for (const std::string& step : headless)
        if (step.starts_with("scene_loaded ")) scenes.push_back(step.substr(13));
    ASSERT_EQ(scenes, (std::vector<std::string>{"Boot", "Splash", "Start", "Brushing", "Start"})) << "the script itself goes there and back";
    EXPECT_EQ(window, headless);
}
