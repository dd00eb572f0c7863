// Frames of a level-up in the boy's room, update and software render at 1280x720: the
// celebration from the moment the level bar fills until the reward is taken (particles, sound,
// the boy's cheer, then the reward dialog opening over them). Counters: frame_ms, the mean;
// max_ms, the slowest frame before the dialog; max_dialog_ms, the slowest from the frame that
// opens the dialog on (the dialog's own drawing); dialog_frame_ms, the mean of the frames after
// that one, the dialog drawn over the particles. On a shared machine a slowest frame is often
// another program's doing: max_median_ms and max_dialog_median_ms take each frame of the
// celebration at its median over the iterations, and give the slowest of those, before the
// dialog and from the frame that opens it (a frame slow in most level-ups shows; the boy's idle
// motion differs between them, so the fastest would hide it). The room's activities are one
// stand-in category value, filled at once.
//
// With BIMBLY_LEVEL_SHOTS=DIR in the environment it first writes, for English and Spanish,
// DIR/celebration-LANG.png, DIR/reward-LANG.png and DIR/ladder-LANG.png (the ladder after the
// walk to the new level, its gifts showing): how those screens are looked at without playing
// a whole level.
#include <benchmark/benchmark.h>

#include "bench/BenchOptions.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/setup/EngineSetup.h"
#include "game/boot/GameSetup.h"
#include "game/foundation/FillProgress.h"
#include "game/foundation/providers/IActivitiesPanel.h"
#include "game/progress/LevelLadderPanel.h"
#include "game/progress/LevelProgress.h"
#include "game/scenes/home/StartScene.h"
#include "game/ui/dialogs/DialogBox.h"
#include "game/ui/panels/PanelManager.h"

namespace {

constexpr double MAX_BOOT_SECONDS = 60.0;
constexpr double SETTLE_SECONDS = 3.0;
// Frames timed after the dialog opened, the particles still flying behind it.
constexpr int FRAMES_UNDER_DIALOG = 30;

/// The whole game booted headless into the room.
class Room {
public:
    explicit Room(const std::string& lang = {}) : runtime_(bench::Options(true), &platform_) {
        engine::InstallEngineSystems(runtime_, engine::EngineSetup{.headless = true, .lang = lang});
        bench::TakeTheFirstRunGift();
        game::InstallGame(runtime_, game::GameConfig{});
        GoHome();
    }
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;

    void Step() { runtime_.Frame(platform_.NextFrameDelta()); }
    void StepSeconds(double seconds) {
        const double until = runtime_.GetTime().TimeSinceStart() + seconds;
        while (runtime_.GetTime().TimeSinceStart() < until) Step();
    }
    bool Home() { return runtime_.GetScenes().ActiveSceneName() == StartScene::NAME; }
    /// Back in the room with nothing open, settled.
    void GoHome() {
        const double until = runtime_.GetTime().TimeSinceStart() + MAX_BOOT_SECONDS;
        while (!Home() && runtime_.GetTime().TimeSinceStart() < until) Step();
        StepSeconds(SETTLE_SECONDS);
    }
    /// Every category of the activities panel full: the level bar, their mean, is full.
    void FillBar() {
        if (IActivitiesPanel* activities = runtime_.Get<IActivitiesPanel>())
            for (FillProgress* category : activities->Categories()) category->SetVal(1.0f);
    }
    DialogBox* Dialog() {
        PanelManager* panels = PanelManager::Instance();
        return panels ? dynamic_cast<DialogBox*>(panels->GetLastPanel()) : nullptr;
    }
    bool Celebrating() {
        const LevelProgress* level = LevelProgress::Instance();
        return level && level->Celebrating();
    }
    /// Takes the reward, lets the figure walk, closes the ladder and waits for the room.
    void FinishLevelUp() {
        if (DialogBox* dialog = Dialog()) dialog->Button1->Click();
        StepSeconds(LevelLadderPanel::WALK_SECONDS + 0.3);
        if (LevelLadderPanel* ladder = LevelLadderPanel::Instance(); ladder && ladder->IsOpen()) ladder->ClosePanel();
        StepSeconds(0.2);
        GoHome();
    }
    long Frames() { return (long)runtime_.GetTime().FrameCount(); }
    bool Shot(const std::filesystem::path& file) { return platform_.SaveScreenshot(file); }

private:
    engine::HeadlessPlatform platform_;
    engine::Runtime runtime_;
};

void WriteShots(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    for (const std::string lang : {"en", "es"}) {
        Room room(lang);
        room.FillBar();
        room.StepSeconds(0.45);
        room.Shot(dir / ("celebration-" + lang + ".png"));
        room.StepSeconds(LevelProgress::DIALOG_DELAY);
        room.Shot(dir / ("reward-" + lang + ".png"));
        if (DialogBox* dialog = room.Dialog()) dialog->Button1->Click();
        room.StepSeconds(LevelLadderPanel::WALK_SECONDS + 0.4);
        room.Shot(dir / ("ladder-" + lang + ".png"));
    }
}

// One iteration is one whole level-up; only its celebration frames are timed (manual time),
// so taking the reward, the ladder and the way home stay out of the figures.
void BM_LevelUpFrame(benchmark::State& state) {
    if (const char* dir = std::getenv("BIMBLY_LEVEL_SHOTS")) WriteShots(dir);
    Room room;
    if (!room.Home()) {
        state.SkipWithError("the room was never loaded");
        return;
    }
    double slowest = 0.0;
    double slowestUnderDialog = 0.0;
    double total = 0.0;
    std::int64_t frames = 0;
    double underDialogTotal = 0.0;
    std::int64_t underDialogFrames = 0;
    // Each frame of the celebration in every iteration, and whether the dialog was open in it.
    std::vector<std::vector<double>> timesAt;
    std::vector<bool> dialogAt;
    for (auto _ : state) {
        room.FillBar();
        double celebration = 0.0;
        std::size_t at = 0;
        for (int underDialog = 0; room.Celebrating() && underDialog < FRAMES_UNDER_DIALOG; ++at) {
            const auto start = std::chrono::steady_clock::now();
            room.Step();
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            // The frame that opens the dialog draws it: it counts with the dialog's frames.
            const bool dialogOpen = room.Dialog() != nullptr;
            double& worst = dialogOpen ? slowestUnderDialog : slowest;
            worst = std::max(worst, ms);
            celebration += ms;
            ++frames;
            if (at == timesAt.size()) {
                timesAt.emplace_back();
                dialogAt.push_back(dialogOpen);
            }
            timesAt[at].push_back(ms);
            if (dialogOpen && underDialog > 0) {
                underDialogTotal += ms;
                ++underDialogFrames;
            }
            if (dialogOpen) ++underDialog;
        }
        state.SetIterationTime(celebration / 1000.0);
        total += celebration;
        room.FinishLevelUp();
    }
    state.counters["frame_ms"] = frames > 0 ? total / static_cast<double>(frames) : 0.0;
    state.counters["max_ms"] = slowest;
    state.counters["max_dialog_ms"] = slowestUnderDialog;
    state.counters["dialog_frame_ms"] = underDialogFrames > 0 ? underDialogTotal / static_cast<double>(underDialogFrames) : 0.0;
    double medianBefore = 0.0, medianUnderDialog = 0.0;
    for (std::size_t at = 0; at < timesAt.size(); ++at) {
        std::vector<double>& times = timesAt[at];
        const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
        std::nth_element(times.begin(), middle, times.end());
        double& worst = dialogAt[at] ? medianUnderDialog : medianBefore;
        worst = std::max(worst, *middle);
    }
    state.counters["max_median_ms"] = medianBefore;
    state.counters["max_dialog_median_ms"] = medianUnderDialog;
}
BENCHMARK(BM_LevelUpFrame)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

}  // namespace
