/*
 * Answers the back key by closing the last panel, or leaves it to the quit handler when no panel
 * is open or its dialog is already up.
 */
#include "game/scenes/home/StartSceneInput.h"

#include "game/ui/panels/PanelManager.h"

void StartSceneInput::OnStart() {
    BackPress::OnStart();
    quitHandler = std::make_unique<QuitHandler>(*this);
}

void StartSceneInput::Execute() {
    if (!quitHandler) return;
    PanelManager* panels = PanelManager::Instance();
    if (!panels || !panels->GetLastPanel() || quitHandler->QuitDialog()) {
        quitHandler->HandleQuit();
        return;
    }
    panels->RemoveLastPanel();
}
