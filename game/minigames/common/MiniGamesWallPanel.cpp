/*
 * Offers itself to the runtime as IMiniGamesWall when created, and closes itself on a scene event
 * if it is open.
 */
#include "game/minigames/common/MiniGamesWallPanel.h"

#include "game/minigames/common/MiniGameInfo.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/ui/panels/DeactivatePanelControl.h"

void MiniGamesWallPanel::SetPanel() { panelControl = std::make_unique<DeactivatePanelControl>(Panel.Get(), image.Get()); }

void MiniGamesWallPanel::OnCreate() {
    BasePanel::OnCreate();
    GetRuntime().Provide<IMiniGamesWall>(*this);
}

void MiniGamesWallPanel::OnStart() {
    anyScene_ = MySceneManager::AnyScene().Listen(this, [this] {
        if (IsOpen()) ClosePanel();
    });
}

void MiniGamesWallPanel::OpenPanel() {
    // Done before the base opens the panel, while the cards are still switched off; hence the
    // true, which includes inactive ones.
    for (MiniGameInfo* card : Host().GetComponentsInChildren<MiniGameInfo>(true)) card->Refresh();
    BasePanel::OpenPanel();
}
