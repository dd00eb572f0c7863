// Frame cost in the boy's room once it is loaded and settled: the update alone, the update with
// the software render at 1280x720, and the same while he repeats what the child said.
#include <benchmark/benchmark.h>

#include "bench/BenchOptions.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/audio/SoundFile.h"
#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/RenderSystem.h"
#include "engine/setup/EngineSetup.h"
#include "game/boot/GameSetup.h"
#include "game/scenes/home/StartScene.h"
#include "game/scenes/home/StartScenePlayer.h"

namespace {

constexpr std::uint64_t ROOM_MAX_BOOT_FRAMES = 60 * 60;
// Long enough for the entrance and the greeting to be over.
constexpr double ROOM_SETTLE_SECONDS = 3.0;
// The child says the same sentence every this many seconds: time for him to record it,
// repeat it and start listening again.
constexpr double SPEECH_PERIOD = 8.0;

std::optional<std::vector<float>> LoadSpeech(int& frequency) {
    const auto file = std::filesystem::path(BIMBLY_SOURCE_ASSETS) / ".." / "tests" / "e2e" / "data" / "speech.wav";
    auto sound = engine::ReadSoundFile(file);
    if (!sound || sound->channels < 1) return std::nullopt;
    std::vector<float> mono(sound->Frames());
    for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = sound->samples[i * static_cast<std::size_t>(sound->channels)];
    frequency = sound->frequency;
    return mono;
}

/// The whole game booted headless into the room, as the program runs it.
class IdleRoom {
public:
    /// `speech` (at `frequency`) makes the microphone repeat it every SPEECH_PERIOD seconds.
    IdleRoom(bool render, const std::vector<float>* speech = nullptr, int frequency = 0) : runtime_(bench::Options(render), &platform_) {
        engine::InstallEngineSystems(runtime_, engine::EngineSetup{.headless = true});
        if (speech) {
            auto* mixer = runtime_.FindSystem<engine::AudioMixer>();
            if (auto* mic = mixer ? dynamic_cast<engine::HeadlessAudioDevice*>(&mixer->Device()) : nullptr) {
                const auto period = static_cast<std::int64_t>(SPEECH_PERIOD * frequency);
                mic->SetMicrophoneSignal(
                    [speech, period](std::int64_t g) {
                        const auto at = static_cast<std::size_t>(g % period);
                        return at < speech->size() ? (*speech)[at] : 0.0f;
                    },
                    frequency);
            }
        }
        bench::TakeTheFirstRunGift();
        game::InstallGame(runtime_, game::GameConfig{});
        while (runtime_.GetScenes().ActiveSceneName() != StartScene::NAME && runtime_.GetTime().FrameCount() < ROOM_MAX_BOOT_FRAMES) Step();
        const double until = runtime_.GetTime().TimeSinceStart() + ROOM_SETTLE_SECONDS;
        while (runtime_.GetTime().TimeSinceStart() < until) Step();
        boy_ = StartScenePlayer::Instance();
    }
    IdleRoom(const IdleRoom&) = delete;
    IdleRoom& operator=(const IdleRoom&) = delete;

    void Step() { runtime_.Frame(platform_.NextFrameDelta()); }
    bool Loaded() { return boy_ != nullptr && runtime_.GetScenes().ActiveSceneName() == StartScene::NAME; }
    StartScenePlayer* Boy() const { return boy_; }
    engine::RenderSystem* Render() const { return runtime_.FindSystem<engine::RenderSystem>(); }
    bool Talking() const { return boy_ && boy_->talkControl && boy_->talkControl->Enabled(); }
    /// Keeps him attentive however long the benchmark runs (drowsy is another picture).
    void KeepAwake() {
        if (!boy_) return;
        boy_->maxUninteractableTime = 1e9f;
        boy_->uninteractableTimer = 1e9f;
    }

private:
    engine::HeadlessPlatform platform_;
    engine::Runtime runtime_;
    StartScenePlayer* boy_ = nullptr;
};

// Arg 0: update only; arg 1: update and software render at 1280x720.
void BM_RoomFrame(benchmark::State& state) {
    IdleRoom room(state.range(0) != 0);
    if (!room.Loaded()) {
        state.SkipWithError("the room was never loaded");
        return;
    }
    room.KeepAwake();
    for (auto _ : state) room.Step();
    if (engine::RenderSystem* render = room.Render()) {
        state.counters["world_draws"] = render->LastWorldDrawCount();
        state.counters["turned_MB"] = static_cast<double>(render->Textures().TurnedBytes()) / (1 << 20);
        state.counters["raster_MB"] = static_cast<double>(render->Textures().RasterBytes()) / (1 << 20);
    }
}
BENCHMARK(BM_RoomFrame)->Arg(0)->Arg(1)->ArgNames({"render"})->Unit(benchmark::kMicrosecond);

// Only the frames while he plays the child's words back (pitch shift, mouth, talk pose) are
// timed; the listening and recording in between run with the clock paused.
void BM_RoomFrameTalking(benchmark::State& state) {
    int frequency = 0;
    const auto speech = LoadSpeech(frequency);
    if (!speech) {
        state.SkipWithError("tests/e2e/data/speech.wav is missing");
        return;
    }
    auto room = std::make_unique<IdleRoom>(state.range(0) != 0, &*speech, frequency);
    if (!room->Loaded()) {
        state.SkipWithError("the room was never loaded");
        return;
    }
    std::int64_t rounds = 0;
    for (auto _ : state) {
        if (!room->Talking()) {
            state.PauseTiming();
            // Three periods without talking means the repeater is not working at all.
            for (int guard = static_cast<int>(3 * SPEECH_PERIOD * 60); !room->Talking() && guard > 0; --guard) room->Step();
            const bool talking = room->Talking();
            ++rounds;
            state.ResumeTiming();
            if (!talking) {
                state.SkipWithError("he never started talking");
                break;
            }
        }
        room->Step();
    }
    state.counters["talk_rounds"] = static_cast<double>(rounds);
}
BENCHMARK(BM_RoomFrameTalking)->Arg(0)->Arg(1)->ArgNames({"render"})->Unit(benchmark::kMicrosecond);

}  // namespace
