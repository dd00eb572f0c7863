#include <SDL_image.h>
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

namespace full_screen {

struct Colour {
    int r = -1, g = -1, b = -1;
    bool operator==(const Colour&) const = default;
};

/// The colour at a fraction of the picture (y up, like the screen), and its size.
struct Picture {
    int w = 0, h = 0;
    std::vector<Colour> pixels;
    Colour At(double fx, double fy) const {
        const int x = static_cast<int>(fx * (w - 1)), y = static_cast<int>((1.0 - fy) * (h - 1));
        return pixels[static_cast<std::size_t>(y * w + x)];
    }
};

Picture Load(const std::filesystem::path& png) {
    Picture picture;
    SDL_Surface* raw = IMG_Load(png.c_str());
    if (!raw) return picture;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!rgba) return picture;
    picture.w = rgba->w;
    picture.h = rgba->h;
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x) {
            const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
            picture.pixels.push_back({p[0], p[1], p[2]});
        }
    SDL_FreeSurface(rgba);
    return picture;
}

}  // namespace full_screen

// Full screen on a screen of another shape than the window asked for: the room fills the whole
// screen, not only the window's first size in one corner of it.
TEST(WindowScriptE2E, FullScreenFillsAScreenOfAnotherShape) {
    if (const std::string why = ProgramRun::WhyNoWindow(); !why.empty()) GTEST_SKIP() << why;
    const test::TempDir dir("e2e-full-screen");
    ProgramRun::TakeTheFirstRunGift(dir / "data");
    const auto shot = dir / "room.png";
    const std::string command = "SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x1024x24' '" + std::string(BIMBLY_PROGRAM) +
                                "' --fullscreen --offline --frames 150 --screenshot 140:'" + shot.string() + "' --data-dir '" +
                                (dir / "data").string() + "' > '" + (dir / "out.log").string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const full_screen::Picture room = full_screen::Load(shot);
    ASSERT_EQ(room.w, 1280);
    ASSERT_EQ(room.h, 1024);
    // The wall at the top and the floor at the bottom are the room's own colours in a band a
    // 1280x720 picture would leave empty.
    const full_screen::Colour top = room.At(0.3, 0.97), bottom = room.At(0.3, 0.03);
    EXPECT_NE(top, (full_screen::Colour{255, 255, 255})) << "the top of the screen is drawn";
    EXPECT_NE(top, (full_screen::Colour{0, 0, 0}));
    EXPECT_NE(top, bottom) << "the wall above, the floor below";
}
