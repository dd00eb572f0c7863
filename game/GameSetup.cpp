#include "game/GameSetup.h"

#include "engine/core/Runtime.h"

namespace game {

void InstallGame(engine::Runtime& runtime, const GameConfig& config) {
    for (const char* name : {"Boot", "Splash", "Start"}) runtime.GetScenes().Register(name, {[](engine::Scene&) {}, {}});
    runtime.GetScenes().LoadScene(config.startScene.empty() ? "Boot" : config.startScene);
}

}  // namespace game
