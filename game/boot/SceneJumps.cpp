/*
 * Offers the table's scenes, without the boot scene, as jump targets. A jump counts as taken when
 * isLoading turns from false to true across the request; without a manager it is refused.
 */
#include "game/boot/SceneJumps.h"

#include "game/boot/BootScene.h"
#include "game/boot/SceneTable.h"
#include "game/ui/flow/MySceneManager.h"

namespace game {

std::vector<std::string> JumpableScenes() {
    std::vector<std::string> scenes;
    for (const SceneEntry& entry : SceneTable())
        if (entry.name != BootScene::NAME) scenes.emplace_back(entry.name);
    return scenes;
}

bool JumpToScene(const std::string& name) {
    MySceneManager* scenes = MySceneManager::Instance();
    if (!scenes || scenes->isLoading) return false;
    scenes->LoadScene(name, ActivityType::OTHERS, true);
    return scenes->isLoading;
}

}  // namespace game
