/*
 * Scene events from MySceneManager switch the games button on and off, and a tap on it opens
 * whatever wall the runtime offers as IMiniGamesWall.
 */
#include "game/minigames/common/MiniGamesButton.h"

#include "engine/core/Runtime.h"
#include "game/foundation/providers/IMiniGamesWall.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/ui/panels/ButtonSound.h"

void MiniGamesButton::OnStart() {
    startScene_ = MySceneManager::StartScene().Listen(this, &MiniGamesButton::Show);
    activityScene_ = MySceneManager::ActivityScene().Listen(this, &MiniGamesButton::Hide);
}

void MiniGamesButton::Show() {
    if (button) button->SetActive(true);
}

void MiniGamesButton::Hide() {
    if (button) button->SetActive(false);
}

void MiniGamesButton::OpenMiniGameWall() {
    PlayButtonSound();
    // With no wall provided, the tap still clicks but opens nothing.
    if (IMiniGamesWall* wall = GetRuntime().Get<IMiniGamesWall>()) wall->OpenPanel();
}
