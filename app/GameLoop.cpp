#include "app/GameLoop.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <random>

#include "engine/EngineSetup.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/services/AnalyticsFileSink.h"
#include "engine/services/DesktopPushService.h"
#include "game/boot/GameSetup.h"

namespace app {

namespace {
std::unique_ptr<engine::Platform> MakePlatform(const Options& o, std::string& error) {
    if (o.headless) {
        auto headless = std::make_unique<engine::HeadlessPlatform>(o.size, o.fps);
        if (!o.script.empty()) {
            auto script = engine::ScriptedInput::Load(o.script, error);
            if (!script) return nullptr;
            headless->SetScript(std::move(*script));
        }
        return headless;
    }
    if (!o.script.empty() || !o.mic.empty() || !o.audioOut.empty()) {
        error = "--script, --mic and --audio-out need --headless";
        return nullptr;
    }
    auto window = std::make_unique<engine::SdlPlatform>(engine::SdlPlatform::Desc{.size = o.size, .fullscreen = o.fullscreen});
    if (!window->Ok()) {
        error = "cannot open a window (no display?); try --headless";
        return nullptr;
    }
    return window;
}

void InstallOutsideServices(engine::Runtime& runtime, const Options& o, const std::filesystem::path& dataDir) {
    engine::AnalyticsSink::Install(runtime, std::make_unique<engine::AnalyticsFileSink>(dataDir / engine::AnalyticsFileSink::FILE_NAME));
    std::vector<engine::PushMessage> messages;
    for (const auto& [key, value] : o.push) messages.push_back({.from = "command line", .data = {{key, value}}});
    engine::PushService::Install(runtime, std::make_unique<engine::DesktopPushService>(std::move(messages)));
}
}  // namespace

int RunGame(const Options& o, const std::filesystem::path& programDir) {
    const std::filesystem::path dataDir = o.dataDir.empty() ? DefaultDataDir() : o.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        std::cerr << "bimbly: cannot use the data folder " << dataDir << ": " << ec.message() << "\n";
        return 1;
    }
    engine::Log::OpenFile(dataDir / "bimbly.log");

    std::string error;
    std::unique_ptr<engine::Platform> platform = MakePlatform(o, error);
    if (!platform) {
        std::cerr << "bimbly: " << error << "\n";
        engine::Log::CloseFile();
        return 2;
    }

    // Headless runs repeat exactly; a played game must not ask the parental gate the same
    // question, in the same order, at every start.
    const std::uint32_t seed = o.headless ? engine::RuntimeOptions{}.seed : std::random_device{}();
    engine::Runtime runtime(engine::RuntimeOptions{.dataDir = dataDir,
                                                   .assetDir = engine::Assets::Locate(o.assetDir, programDir),
                                                   .seed = seed,
                                                   .render = o.render},
                            platform.get());
    if (!o.trace.empty() && !runtime.GetTrace().Open(o.trace)) {
        std::cerr << "bimbly: cannot write the trace " << o.trace << "\n";
        return 1;
    }
    engine::InstallEngineSystems(runtime, engine::EngineSetup{.headless = o.headless,
                                                              .micFile = o.mic,
                                                              .micStart = o.micStart,
                                                              .audioOut = o.audioOut,
                                                              .lang = o.lang});
    InstallOutsideServices(runtime, o, dataDir);
    game::InstallGame(runtime, game::GameConfig{.startScene = o.scene});

    std::size_t nextShot = 0;
    std::vector<Screenshot> shots = o.screenshots;
    std::sort(shots.begin(), shots.end(), [](const Screenshot& a, const Screenshot& b) { return a.frame < b.frame; });
    while (!runtime.QuitRequested()) {
        runtime.Frame(platform->NextFrameDelta());
        const std::uint64_t frame = runtime.GetTime().FrameCount();
        while (nextShot < shots.size() && shots[nextShot].frame <= frame) platform->SaveScreenshot(shots[nextShot++].file);
        platform->Present();
        if (o.frames && frame >= *o.frames) break;
    }
    runtime.NotifyQuit();
    engine::Log::Info("app", "bye");
    return 0;
}

}  // namespace app
