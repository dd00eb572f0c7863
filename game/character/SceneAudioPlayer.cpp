#include "game/character/SceneAudioPlayer.h"

#include "game/foundation/providers/ILevels.h"

void SceneAudioPlayer::OnCreate() { GetRuntime().Provide<ISceneAudio>(*this); }

void SceneAudioPlayer::OnStart() {
    if (ILevels* levels = GetRuntime().Get<ILevels>()) levelUp_ = levels->OnLevelUp().Listen(this, &SceneAudioPlayer::OnLevelUp);
}

void SceneAudioPlayer::OnDestroy() { GetRuntime().Withdraw<ISceneAudio>(*this); }

void SceneAudioPlayer::OnLevelUp(int /*level*/, bool isLevelUp) {
    if (isLevelUp) IsPaused(true);
}
