/*
 * One press does one thing: nothing while a scene loads, else it removes the front panel, else it
 * mutes the game and loads the home scene.
 */
#include "game/minigames/common/MiniGamesInput.h"

#include "game/minigames/common/GameOverDialogBox.h"
#include "game/minigames/common/MiniGamesManager.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/ui/panels/PanelManager.h"

void MiniGamesInput::Execute() {
    MySceneManager* scenes = MySceneManager::Instance();
    // The loading cover is up: the next scene is on its way.
    if (scenes && scenes->isLoading) return;
    PanelManager* panels = PanelManager::Instance();
    IGenericPanelControl* top = panels ? panels->GetLastPanel() : nullptr;
    // A game-over dialog is not peeled off, since that would uncover a finished game.
    if (top && !dynamic_cast<GameOverDialogBox*>(top)) return panels->RemoveLastPanel();
    if (MiniGamesManager* frame = MiniGamesManager::Instance()) frame->MuteAll();
    if (scenes) scenes->LoadScene(MySceneManager::HOME_SCENE, ActivityType::OTHERS, true);
}
