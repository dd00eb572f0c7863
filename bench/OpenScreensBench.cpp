// Frame cost while a screen is open over a scene, update and software render at 1280x720:
// the activities panel and the level ladder over the room, the item showcase over the
// bathroom. Each opens, finishes its way in, then every frame is timed while it stays open.
//
// With BIMBLY_BENCH_SHOTS=DIR in the environment each also writes DIR/NAME.png of its first
// timed frame: how the pictures are compared before and after a change to the drawing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/BootedGame.h"
#include "engine/render/RenderSystem.h"
#include "game/economy/showcase/VirtualItemShowcase.h"
#include "game/economy/showcase/VirutalIAPPanel.h"
#include "game/progress/ActivitiesManagerPanel.h"
#include "game/progress/LevelLadderPanel.h"
#include "game/scenes/brushing/BrushingScene.h"
#include "game/scenes/home/StartScene.h"

namespace {

// Long enough for every panel's opening animation.
constexpr double OPENING_SECONDS = 1.5;

void ShotIfAsked(bench::BootedGame& game, const std::string& name) {
    const char* dir = std::getenv("BIMBLY_BENCH_SHOTS");
    if (!dir) return;
    std::filesystem::create_directories(dir);
    game.Platform().SaveScreenshot(std::filesystem::path(dir) / (name + ".png"));
}

/// Times frames while `isOpen` holds, after `open` and the way in; skips when it never opens.
template <class Open, class IsOpen>
void TimeWhileOpen(benchmark::State& state, bench::BootedGame& game, const std::string& name, Open open, IsOpen isOpen) {
    if (!open()) {
        state.SkipWithError(("no way to open the " + name).c_str());
        return;
    }
    game.StepSeconds(OPENING_SECONDS);
    if (!isOpen()) {
        state.SkipWithError(("the " + name + " closed by itself").c_str());
        return;
    }
    ShotIfAsked(game, name);
    for (auto _ : state) {
        game.Step();
        if (!isOpen()) {
            state.SkipWithError(("the " + name + " closed by itself").c_str());
            break;
        }
    }
    if (engine::RenderSystem* render = game.Runtime().FindSystem<engine::RenderSystem>()) {
        state.counters["world_draws"] = render->LastWorldDrawCount();
        state.counters["turned_MB"] = static_cast<double>(render->Textures().TurnedBytes()) / (1 << 20);
        state.counters["raster_MB"] = static_cast<double>(render->Textures().RasterBytes()) / (1 << 20);
    }
}

void BM_ActivitiesPanelFrame(benchmark::State& state) {
    bench::BootedGame game(StartScene::NAME);
    TimeWhileOpen(
        state, game, "activities-panel",
        [] {
            ActivitiesManagerPanel* panel = ActivitiesManagerPanel::Instance();
            if (panel) panel->OpenPanel();
            return panel != nullptr;
        },
        [] { return ActivitiesManagerPanel::Instance() && ActivitiesManagerPanel::Instance()->IsOpen(); });
}
BENCHMARK(BM_ActivitiesPanelFrame)->Unit(benchmark::kMillisecond);

void BM_LadderFrame(benchmark::State& state) {
    bench::BootedGame game(StartScene::NAME);
    TimeWhileOpen(
        state, game, "ladder",
        [] {
            LevelLadderPanel* ladder = LevelLadderPanel::Instance();
            if (ladder) ladder->ShowStatusPanel(false);
            return ladder != nullptr;
        },
        [] { return LevelLadderPanel::Instance() && LevelLadderPanel::Instance()->IsOpen(); });
}
BENCHMARK(BM_LadderFrame)->Unit(benchmark::kMillisecond);

void BM_ShowcaseFrame(benchmark::State& state) {
    bench::BootedGame game(BrushingScene::NAME, BrushingScene::NAME);
    TimeWhileOpen(
        state, game, "showcase",
        [] {
            VirutalIAPPanel* bar = VirutalIAPPanel::Instance();
            if (!bar || bar->itemSlots.empty() || !bar->itemSlots.front() || !bar->itemSlots.front()->GetCollection()) return false;
            bar->itemSlots.front()->OnClickHandle();
            return true;
        },
        [] { return VirtualItemShowcase::Instance() && VirtualItemShowcase::Instance()->IsShown(); });
}
BENCHMARK(BM_ShowcaseFrame)->Unit(benchmark::kMillisecond);

}  // namespace
