#include "game/boot/GameSetup.h"

#include "engine/core/Runtime.h"
#include "game/boot/BootScene.h"
#include "game/boot/SceneTable.h"
#include "game/boot/SharedLayer.h"
#include "game/economy/ItemCatalogue.h"
#include "game/ui/parents/ParentSettings.h"

namespace game {

void InstallGame(engine::Runtime& runtime, const GameConfig& config) {
    // Read once at start, so a reset of the game can take the bought items back at any time.
    ItemCatalogue::For(runtime);
    ParentSettings::ApplyAll(runtime, config.keepLanguage);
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
