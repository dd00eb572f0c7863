#include "game/scenes/photo/PolaroidSceneInput.h"

#include "game/ui/flow/MySceneManager.h"
#include "game/ui/panels/PanelManager.h"

void PolaroidSceneInput::Execute() {
    MySceneManager* scenes = MySceneManager::Instance();
    // The loading cover is up: home is on its way already.
    if (!scenes || scenes->isLoading) return;
    if (PanelManager* panels = PanelManager::Instance(); panels && panels->GetLastPanel()) {
        panels->RemoveLastPanel();
        return;
    }
    scenes->LoadScene(MySceneManager::HOME_SCENE, ActivityType::OTHERS, true);
}
