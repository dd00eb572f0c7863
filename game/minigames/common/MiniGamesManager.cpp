/*
 * Sets up what a mini-game scene needs and handles its end. On start it adds the back handler,
 * starts the music, hides the shared canvases and sets the frame rate. OnGameOver then opens the
 * dialog made by gameOverDialog, or reloads the scene when there is none.
 */
#include "game/minigames/common/MiniGamesManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Platform.h"
#include "engine/core/Runtime.h"
#include "game/character/BGMAudioPlayer.h"
#include "game/foundation/providers/ISharedCanvases.h"
#include "game/minigames/common/GameOverDialogBox.h"
#include "game/minigames/common/MiniGamesInput.h"
#include "game/ui/flow/MySceneManager.h"

void MiniGamesManager::OnStart() {
    backPress = &Host().AddComponent<MiniGamesInput>();
    if (BGMAudioPlayer* music = BGMAudioPlayer::Instance()) music->PlayBGM(BGMMusic, bgmVolume);
    if (ISharedCanvases* shared = GetRuntime().Get<ISharedCanvases>()) {
        shared->HideUICanvas();
        shared->HidePanelCanvas();
    }
    if (engine::Platform* platform = GetRuntime().GetPlatform()) platform->SetTargetFrameRate(FRAME_RATE);
}

void MiniGamesManager::OnGameOver(int score) {
    if (gameOver_) return;
    // Set before the trace and the dialog, so a report raised while the dialog opens already stops
    // at the check above.
    gameOver_ = true;
    GetRuntime().GetTrace().Write("minigame_over", {{"scene", GetRuntime().GetScenes().ActiveSceneName()}, {"score", score}});
    if (!gameOverDialog) return Restart();
    GameOverDialogBox& dialog = gameOverDialog(Host());
    dialog.HostTransform().LocalPosition({0.0f, 0.0f, 0.0f});
    dialog.OpenPanel(score);
}

void MiniGamesManager::Restart() {
    if (MySceneManager* scenes = MySceneManager::Instance()) scenes->LoadScene(scenes->GetActiveScene(), ActivityType::OTHERS, true);
}

void MiniGamesManager::OnBackPress() {
    // Takes the same path as the back key, so the house button also removes a front panel first.
    if (MiniGamesInput* back = backPress.Get()) back->Execute();
}

void MiniGamesManager::MuteAll() {
    engine::GameObject* root = audioSourceParentObj.Get();
    if (!root) return;
    for (engine::AudioSource* source : root->GetComponentsInChildren<engine::AudioSource>(true)) source->Mute(true);
}
