#include "app/GameLoop.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <random>

#include "app/DesktopServices.h"
#include "app/MonkeyGameQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/setup/EngineSetup.h"
#include "game/boot/GameSetup.h"
#include "game/boot/SceneJumps.h"

namespace app {

namespace {
// The script's scene entries load through the game's own loader; a name the game does not have
// is a slip in the script, said before anything runs.
bool LetScriptJump(engine::ScriptedInput& script, std::string& error) {
    const std::vector<std::string> known = game::JumpableScenes();
    for (const std::string& scene : script.Scenes()) {
        if (std::find(known.begin(), known.end(), scene) == known.end()) {
            error = "the script names no scene of the game: '" + scene + "'";
            return false;
        }
    }
    script.SetSceneJump(game::JumpToScene);
    return true;
}

std::unique_ptr<engine::Platform> MakePlatform(const Options& o, std::string& error) {
    std::optional<engine::ScriptedInput> script;
    if (!o.script.empty() && !(script = engine::ScriptedInput::Load(o.script, error))) return nullptr;
    if (script && !LetScriptJump(*script, error)) return nullptr;
    if (o.headless) {
        auto headless = std::make_unique<engine::HeadlessPlatform>(o.size, o.fps);
        headless->SetRealTime(o.realTime);
        if (script) headless->SetScript(std::move(*script));
        if (o.monkey) headless->SetMonkey(std::make_unique<engine::MonkeyInput>(*o.monkey, MonkeyGameQueries()));
        return headless;
    }
    if (!o.mic.empty() || !o.audioOut.empty() || o.monkey) {
        error = "--mic, --audio-out and --monkey need --headless";
        return nullptr;
    }
    auto window = std::make_unique<engine::SdlPlatform>(engine::SdlPlatform::Desc{.size = o.size, .fullscreen = o.fullscreen});
    if (!window->Ok()) {
        error = "cannot open a window (no display?); try --headless";
        return nullptr;
    }
    if (script) window->SetScript(std::move(*script));
    return window;
}

// One line for the trace and one for the console, so long runs can be summed up.
void ReportMonkey(const engine::Platform& platform, engine::Runtime& runtime) {
    // Both a windowed platform and a headless one without random play lead to a null monkey, and
    // nothing is reported.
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

// Frames drawn before each screenshot, so the picture and text caches and the panels prepared
// unseen stand as they would in a game drawn all along.
constexpr std::uint64_t DRAWN_BEFORE_SCREENSHOT = 30;

// A window draws every frame; a headless run only those its screenshots need, unless told to
// draw them all (benches of the whole program, the drawing monkey).
bool DrawsFrame(const Options& o, const std::vector<Screenshot>& shots, std::size_t nextShot, std::uint64_t frame) {
    if (!o.render) return false;
    if (!o.headless || o.drawEveryFrame) return true;
    return nextShot < shots.size() && frame + DRAWN_BEFORE_SCREENSHOT >= shots[nextShot].frame;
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

    // Quit signals end the run like the window's close button: quit listeners, then the save.
    const engine::QuitSignals quitSignals;
    // Headless and scripted runs repeat exactly (a script that answers the parental gate meets
    // the same question in a window); a played game must not ask the same question, in the
    // same order, at every start.
    const bool replayed = o.headless || !o.script.empty();
    const std::uint32_t seed = replayed ? engine::RuntimeOptions{}.seed : std::random_device{}();
    const std::filesystem::path assetDir = engine::Assets::Locate(o.assetDir, programDir);
    engine::Log::Info("app", "content from " + assetDir.string());
    engine::Runtime runtime(engine::RuntimeOptions{.dataDir = dataDir,
                                                   .assetDir = assetDir,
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
    InstallDesktopServices(runtime, o, dataDir);
    game::InstallGame(runtime, game::GameConfig{.startScene = o.scene, .keepLanguage = !o.lang.empty()});

    bool writesFailed = false;
    std::size_t nextShot = 0;
    std::vector<Screenshot> shots = o.screenshots;
    std::sort(shots.begin(), shots.end(), [](const Screenshot& a, const Screenshot& b) { return a.frame < b.frame; });
    while (!runtime.QuitRequested()) {
        runtime.SetRender(DrawsFrame(o, shots, nextShot, runtime.GetTime().FrameCount() + 1));
        runtime.Frame(platform->NextFrameDelta());
        const std::uint64_t frame = runtime.GetTime().FrameCount();
        for (; nextShot < shots.size() && shots[nextShot].frame <= frame; ++nextShot)
            if (!platform->SaveScreenshot(shots[nextShot].file)) {
                std::cerr << "bimbly: cannot write the screenshot " << shots[nextShot].file << "\n";
                writesFailed = true;
            }
        if (!platform->Hidden()) platform->Present();
        if (o.frames && frame >= *o.frames) break;
    }
    ReportMonkey(*platform, runtime);
    runtime.NotifyQuit();
    for (; nextShot < shots.size(); ++nextShot)
        std::cerr << "bimbly: no screenshot " << shots[nextShot].file << ": the run ended at frame "
                  << runtime.GetTime().FrameCount() << ", before frame " << shots[nextShot].frame << "\n";
    if (runtime.GetTrace().Failed()) {
        std::cerr << "bimbly: the trace " << o.trace << " is cut short: it could not be written\n";
        writesFailed = true;
    }
    engine::Log::Info("app", "bye");
    engine::Log::CloseFile();
    return writesFailed ? 1 : 0;
}

}  // namespace app
