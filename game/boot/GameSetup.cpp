#include "game/boot/GameSetup.h"

#include "engine/core/Runtime.h"
#include "game/boot/BootScene.h"
#include "game/boot/SceneTable.h"
#include "game/boot/SharedLayer.h"

namespace game {

void InstallGame(engine::Runtime& runtime, const GameConfig& config) {
    engine::SceneManager& scenes = runtime.GetScenes();
    for (const SceneEntry& entry : SceneTable()) entry.Register(scenes);
    if (config.startScene.empty() || config.startScene == BootScene::NAME) {
        scenes.LoadScene(BootScene::NAME);
        return;
    }
    // Started in a scene directly: the kept objects the boot would have made come first.
    SharedLayer::Build(scenes.PersistentScene());
    if (!scenes.LoadScene(config.startScene)) scenes.LoadScene(BootScene::NAME);
}

}  // namespace game
