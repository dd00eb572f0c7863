#pragma once
#include <filesystem>
#include <string>

namespace engine {

class Runtime;

/// How the engine's systems are wired for this run.
struct EngineSetup {
    bool headless = false;
    /// Headless: the microphone plays this WAV from micStart seconds of game time.
    std::filesystem::path micFile{};
    double micStart = 0.0;
    /// Headless: the mixed output is written here.
    std::filesystem::path audioOut{};
    /// Language of the phrase table; empty takes LANG, then English.
    std::string lang{};
};

/// Adds input, 2D physics, tweens, animation, rendering, interface and audio to the runtime.
void InstallEngineSystems(Runtime& runtime, const EngineSetup& setup);

}  // namespace engine
