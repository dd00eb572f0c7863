#include "game/scenes/home/StartSceneInput.h"

#include "game/ui/dialogs/DialogBox.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/ui/panels/PanelManager.h"

void StartSceneInput::OnStart() {
    BackPress::OnStart();
    quitHandler = std::make_unique<QuitHandler>(*this);
}

void StartSceneInput::Execute() {
    if (!quitHandler) return;
    // The loading cover is up: an activity is on its way, and the cover is not for closing.
    if (const MySceneManager* scenes = MySceneManager::Instance(); scenes && scenes->isLoading) return;
    PanelManager* panels = PanelManager::Instance();
    IGenericPanelControl* top = panels ? panels->GetLastPanel() : nullptr;
    // Back on the quit question leaves; anything over it (the parental gate) goes first.
    if (top && top != static_cast<IGenericPanelControl*>(quitHandler->QuitDialog())) {
        panels->RemoveLastPanel();
        return;
    }
    quitHandler->HandleQuit();
}
