// The photo corner's save at 1280x720, in its three parts: drawing the screen without the
// controls and reading it back, encoding the JPEG, and the whole save (encoding and writing
// the file into the Pictures folder). Goal: the save under 100 ms.
#include <benchmark/benchmark.h>

#include "bench/BenchOptions.h"

#include <unistd.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/JpegFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/ScriptedDeviceCamera.h"
#include "engine/setup/EngineSetup.h"
#include "game/boot/GameSetup.h"
#include "game/scenes/photo/PhotoFile.h"
#include "game/scenes/photo/PhotoScene.h"

namespace {

constexpr std::uint64_t PHOTO_MAX_BOOT_FRAMES = 60 * 60;
constexpr double PHOTO_SETTLE_SECONDS = 2.0;

// A 640x480 picture whose bytes depend only on their index, so every run draws and encodes the
// same detail. Byte 1000, for example, is 7000 ^ 1 = 7001, cut to its low eight bits: 89. The
// fourth byte of each pixel follows the pattern too.
engine::PixelImage CameraPicture() {
    engine::PixelImage picture{640, 480, std::vector<std::uint8_t>(640u * 480u * 4u)};
    for (std::size_t i = 0; i < picture.rgba.size(); ++i) picture.rgba[i] = static_cast<std::uint8_t>((i * 7) ^ (i >> 9));
    return picture;
}

/// The photo corner, drawn at 1280x720 with a camera picture in its frame.
struct PhotoCornerBench {
    PhotoCornerBench() : runtime(bench::Options(true), &platform) {
        engine::InstallEngineSystems(runtime, engine::EngineSetup{.headless = true});
        // Installed before the game, so that the scripted picture is already there when the photo
        // scene starts.
        engine::DeviceCamera::Install(runtime, std::make_unique<engine::ScriptedDeviceCamera>(CameraPicture()));
        game::InstallGame(runtime, game::GameConfig{.startScene = PhotoScene::NAME});
        while (runtime.GetScenes().ActiveSceneName() != PhotoScene::NAME && runtime.GetTime().FrameCount() < PHOTO_MAX_BOOT_FRAMES) Step();
        const double until = runtime.GetTime().TimeSinceStart() + PHOTO_SETTLE_SECONDS;
        while (runtime.GetTime().TimeSinceStart() < until) Step();
    }
    void Step() { runtime.Frame(platform.NextFrameDelta()); }
    // Draws and reads back without a Step, so repeated calls cost no game update and game time
    // stands still between them. It needs the render system, which is why the constructor asks for
    // rendering.
    engine::PixelImage Screen() {
        engine::RenderSystem* render = runtime.FindSystem<engine::RenderSystem>();
        render->Render();
        return *render->ReadScreen();
    }
    // Declared before the runtime, which is given its address: members are built in this order and
    // destroyed in reverse, so the platform outlives the runtime.
    engine::HeadlessPlatform platform;
    engine::Runtime runtime;
};

void BM_PhotoCapture(benchmark::State& state) {
    PhotoCornerBench corner;
    for (auto _ : state) benchmark::DoNotOptimize(corner.Screen().rgba.data());
}
BENCHMARK(BM_PhotoCapture)->Unit(benchmark::kMillisecond);

void BM_PhotoEncode(benchmark::State& state) {
    PhotoCornerBench corner;
    // Captured once, outside the loop, so that only the encoding is timed.
    const engine::PixelImage screen = corner.Screen();
    std::vector<std::uint8_t> jpeg;
    std::string why;
    for (auto _ : state) benchmark::DoNotOptimize(engine::EncodeJpeg(screen, PhotoFile::QUALITY, jpeg, why));
    state.counters["jpeg_KB"] = static_cast<double>(jpeg.size()) / 1024.0;
}
BENCHMARK(BM_PhotoEncode)->Unit(benchmark::kMillisecond);

// Each iteration takes a new capture as well, so the figure covers drawing, reading back, encoding
// and writing together.
void BM_PhotoCaptureAndSave(benchmark::State& state) {
    PhotoCornerBench corner;
    // The process id keeps two benches running at once out of each other's folder, and the
    // temporary directory keeps the pictures apart from real photos.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("bimbly-bench-photos-" + std::to_string(::getpid()));
    // The time is read once, so every save in the run is given the same date and time.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::string why;
    for (auto _ : state) benchmark::DoNotOptimize(PhotoFile::Save(corner.Screen(), folder, local, why));
    std::error_code ec;
    // With an error code the removal does not throw, so a failed clean-up cannot end the bench. It
    // comes before the check below, so the folder is cleared after a failed save too.
    std::filesystem::remove_all(folder, ec);
    if (!why.empty()) state.SkipWithError(why.c_str());
}
BENCHMARK(BM_PhotoCaptureAndSave)->Unit(benchmark::kMillisecond);

}  // namespace
