#include "game/boot/GameSetup.h"

#include "engine/core/Runtime.h"
#include "game/boot/BootScene.h"
#include "game/boot/SceneTable.h"
#include "game/boot/SharedLayer.h"
#include "game/economy/FirstSessionInit.h"
#include "game/foundation/BackPress.h"
#include "game/foundation/CurrentSessionStats.h"
#include "game/scenes/home/StartScene.h"
#include "game/scenes/home/StartScenePlayer.h"
#include "game/ui/flow/ActivitySceneInput.h"
#include "game/ui/flow/MySceneManager.h"

namespace game {

void InstallGame(engine::Runtime& runtime, const GameConfig& config) {
    CurrentSessionStats::Clear();
    BackPress::Loader = nullptr;
    FirstSessionInit::activateAnimator = [](bool on) {
        if (StartScenePlayer* boy = StartScenePlayer::Instance()) boy->ActivateAnimator(on);
    };
    ActivitySceneInput::Hooks().LoadHome = [] {
        if (MySceneManager* scenes = MySceneManager::Instance()) scenes->LoadScene(StartScene::NAME, ActivityType::OTHERS, true);
    };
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
