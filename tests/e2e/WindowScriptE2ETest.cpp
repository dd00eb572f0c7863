#include <gtest/gtest.h>

#include "PictureRead.h"
#include "TempDir.h"
#include "e2e/ProgramRun.h"
#include "e2e/ScreenPlaces.h"
#include "e2e/VisitTrace.h"

using e2e::ProgramRun;

namespace {

// The activities panel's "Brush teeth" row, as a screen fraction (y up) at 1280x720.
constexpr double BRUSH_TEETH_ROW[] = {0.324, 0.576};
constexpr int FRAMES = 840;

/// Into the bathroom through the activities panel, then the back key twice: the panel, home.
nlohmann::json ToTheBathroomAndBack() {
    nlohmann::json s = nlohmann::json::array();
    e2e::Tap(s, 4.0, e2e::CARE);
    e2e::Tap(s, 5.0, BRUSH_TEETH_ROW);
    e2e::Back(s, 10.0);
    e2e::Back(s, 12.0);
    return s;
}

/// What a run did, in order: the scenes it loaded and the panels it opened and closed.
std::vector<std::string> Path(const std::vector<nlohmann::json>& trace) {
    std::vector<std::string> path;
    for (const auto& e : trace) {
        const std::string event = e.value("event", "");
        if (event == "scene_loaded" || event == "panel_opened" || event == "panel_closed")
            path.push_back(event + " " + e.value("name", ""));
    }
    return path;
}

/// The trace of `<launcher> bimbly <args>` run in `dir`, with the script, a save past the
/// first-run gift and no internet (a window would otherwise ask the machine's network).
std::vector<nlohmann::json> RunScript(const std::string& launcher, const std::string& args, const std::filesystem::path& dir) {
    ProgramRun::TakeTheFirstRunGift(ProgramRun::DataIn(dir));
    return ProgramRun::Play(launcher, args + " --offline", ToTheBathroomAndBack(), FRAMES, dir);
}

}  // namespace

// A script played in a real window (on a virtual X server) reaches the same scenes and panels
// as headless: its taps come in on the game's clock and land on the window's pixels.
TEST(WindowScriptE2E, AScriptInAWindowReachesTheSameEndAsHeadless) {
    if (const std::string why = ProgramRun::WhyNoWindow(); !why.empty()) GTEST_SKIP() << why;
    const test::TempDir dir("e2e-window-script");
    const auto headless = Path(RunScript("", "--headless", dir / "headless"));
    // No sound card is needed: the window plays into a device that only keeps time.
    const auto window = Path(RunScript(ProgramRun::IN_A_WINDOW, ProgramRun::WINDOW_SIZE, dir / "window"));

    std::vector<std::string> scenes;
    for (const std::string& step : headless)
        if (step.starts_with("scene_loaded ")) scenes.push_back(step.substr(13));
    ASSERT_EQ(scenes, (std::vector<std::string>{"Boot", "Splash", "Start", "Brushing", "Start"})) << "the script itself goes there and back";
    EXPECT_EQ(window, headless);
}

// Full screen on a screen of another shape than the window asked for: the room fills the whole
// screen, not only the window's first size in one corner of it.
TEST(WindowScriptE2E, FullScreenFillsAScreenOfAnotherShape) {
    if (const std::string why = ProgramRun::WhyNoWindow(); !why.empty()) GTEST_SKIP() << why;
    const test::TempDir dir("e2e-full-screen");
    ProgramRun::TakeTheFirstRunGift(dir / "data");
    const auto shot = dir / "room.png";
    const std::string args =
        "--fullscreen --offline --frames 150 --screenshot 140:'" + shot.string() + "' --data-dir '" + (dir / "data").string() + "'";
    ASSERT_EQ(ProgramRun::Run(args, dir, ProgramRun::ON_A_1280x1024_SCREEN), 0) << args;
    const engine::PixelImage room = test::ReadPicture(shot);
    ASSERT_EQ(room.width, 1280);
    ASSERT_EQ(room.height, 1024);
    // The wall at the top and the floor at the bottom are the room's own colours in a band a
    // 1280x720 picture would leave empty.
    const test::Rgb top = test::PixelAt(room, 0.3f, 0.97f), bottom = test::PixelAt(room, 0.3f, 0.03f);
    EXPECT_NE(top, (test::Rgb{255, 255, 255})) << "the top of the screen is drawn";
    EXPECT_NE(top, (test::Rgb{0, 0, 0}));
    EXPECT_NE(top, bottom) << "the wall above, the floor below";
}
