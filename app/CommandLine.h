#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

namespace app {

struct Screenshot {
    std::uint64_t frame;
    std::filesystem::path file;
};

/// What the command line asked for.
struct Options {
    bool headless = false;
    double fps = 60.0;
    std::optional<std::uint64_t> frames;
    std::filesystem::path dataDir;
    std::filesystem::path assetDir;
    std::filesystem::path trace;
    std::vector<Screenshot> screenshots;
    bool fullscreen = false;
    glm::ivec2 size{1280, 720};
    std::filesystem::path mic;
    double micStart = 0.0;
    std::filesystem::path audioOut;
    /// --camera FILE.png: the camera shows this picture (headless runs and tests).
    std::filesystem::path camera;
    std::filesystem::path script;
    /// Seed of random play (headless).
    std::optional<std::uint64_t> monkey;
    std::string lang;
    std::string scene;
    bool render = true;
    /// --draw-every-frame: a headless run draws every frame, not only those its screenshots need.
    bool drawEveryFrame = false;
    bool realTime = false;
    /// --push KEY=VALUE: each one a push message delivered at start.
    std::vector<std::pair<std::string, std::string>> push;
    /// --offline: the internet is taken as unreachable for the whole run.
    bool offline = false;
    /// --remote-config FILE: read instead of remote-config.json in the data folder.
    std::filesystem::path remoteConfig;
    /// --clock-offset-hours N: the game's time of day moved by N hours (tests of daily rules).
    double clockOffsetHours = 0.0;
    /// --reminder-delay-scale F: every reminder's delay times F, to check reminders without waiting.
    double reminderDelayScale = 1.0;
    bool help = false;
    bool version = false;
};

struct ParseResult {
    Options options;
    /// Empty when the command line was understood.
    std::string error;
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();
/// --data-dir, else $XDG_DATA_HOME/bimbly-boy, else ~/.local/share/bimbly-boy.
std::filesystem::path DefaultDataDir();

}  // namespace app
