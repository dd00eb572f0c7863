#include "app/GameLoop.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>
#include <memory>

#include "engine/EngineSetup.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "game/boot/GameSetup.h"
#include "game/boot/MonkeyHooks.h"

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
        if (o.monkey) headless->SetMonkey(std::make_unique<engine::MonkeyInput>(*o.monkey, game::MonkeyHooks()));
        return headless;
    }
    if (!o.script.empty() || !o.mic.empty() || !o.audioOut.empty() || o.monkey) {
        error = "--script, --mic, --audio-out and --monkey need --headless";
        return nullptr;
    }
    auto window = std::make_unique<engine::SdlPlatform>(engine::SdlPlatform::Desc{.size = o.size, .fullscreen = o.fullscreen});
    if (!window->Ok()) {
        error = "cannot open a window (no display?); try --headless";
        return nullptr;
    }
    return window;
}

// One line for the trace and one for the console, so long runs can be summed up.
void ReportMonkey(const engine::Platform& platform, engine::Runtime& runtime) {
    const auto* headless = dynamic_cast<const engine::HeadlessPlatform*>(&platform);
    const engine::MonkeyInput* monkey = headless ? headless->Monkey() : nullptr;
    if (!monkey) return;
    const std::vector<std::string> scenes(monkey->ScenesReached().begin(), monkey->ScenesReached().end());
    runtime.GetTrace().Write("monkey_done", {{"actions", monkey->Actions()}, {"events", monkey->Events()}, {"scenes", scenes}});
    std::string names;
    for (const std::string& s : scenes) names += (names.empty() ? "" : ",") + s;
    std::cout << "monkey: frames " << runtime.GetTime().FrameCount() << " actions " << monkey->Actions() << " events "
              << monkey->Events() << " scenes " << names << std::endl;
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

    engine::Runtime runtime(engine::RuntimeOptions{.dataDir = dataDir,
                                                   .assetDir = engine::Assets::Locate(o.assetDir, programDir),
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
    ReportMonkey(*platform, runtime);
    runtime.NotifyQuit();
    engine::Log::Info("app", "bye");
    return 0;
}

}  // namespace app
