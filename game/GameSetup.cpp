/*
 * Prepares a run: it clears state left by an earlier one, fills in two hooks, registers the scenes
 * and loads the first. The hooks look up their singleton when they are called, so they can be set
 * before that object exists and do nothing while it is absent.
 */
#include "game/GameSetup.h"

#include "engine/core/Runtime.h"
#include "game/character/StartScene.h"
#include "game/character/StartScenePlayer.h"
#include "game/foundation/ActivitySceneInput.h"
#include "game/foundation/BackPress.h"
#include "game/foundation/CurrentSessionStats.h"
#include "game/foundation/FirstSessionInit.h"
#include "game/ui/flow/BootScene.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/ui/flow/SharedLayer.h"
#include "game/ui/flow/SplashScene.h"

namespace game {

void InstallGame(engine::Runtime& runtime, const GameConfig& config) {
    // Static state outlives a Runtime, so a second run in the same process would otherwise begin
    // with the first one's values.
    CurrentSessionStats::Clear();
    BackPress::Loader = nullptr;
    FirstSessionInit::activateAnimator = [](bool on) {
        if (StartScenePlayer* boy = StartScenePlayer::Instance()) boy->ActivateAnimator(on);
    };
    ActivitySceneInput::Hooks().LoadHome = [] {
        if (MySceneManager* scenes = MySceneManager::Instance()) scenes->LoadScene(StartScene::NAME, ActivityType::OTHERS, true);
    };
    engine::SceneManager& scenes = runtime.GetScenes();
    // Scenes are loaded by name below, so registration has to come first.
    BootScene::Register(scenes);
    SplashScene::Register(scenes);
    StartScene::Register(scenes);
    if (config.startScene.empty() || config.startScene == BootScene::NAME) {
        scenes.LoadScene(BootScene::NAME);
        return;
    }
    // Started in a scene directly: the kept objects the boot would have made come first.
    SharedLayer::Build(scenes.PersistentScene());
    if (!scenes.LoadScene(config.startScene)) scenes.LoadScene(BootScene::NAME);
}

}  // namespace game
