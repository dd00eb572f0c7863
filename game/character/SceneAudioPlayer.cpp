#include "game/character/SceneAudioPlayer.h"

#include "game/foundation/providers/ILevels.h"

void SceneAudioPlayer::OnCreate() { GetRuntime().Provide<ISceneAudio>(*this); }

// The level logic may come after the sound players: it is looked for until it is there.
void SceneAudioPlayer::OnUpdate() {
    if (levelUp_) return;
    if (ILevels* levels = GetRuntime().Get<ILevels>()) levelUp_ = levels->OnLevelUp().Listen(this, &SceneAudioPlayer::OnLevelUp);
}

void SceneAudioPlayer::OnDestroy() { GetRuntime().Withdraw<ISceneAudio>(*this); }

void SceneAudioPlayer::OnLevelUp(int /*level*/, bool isLevelUp) {
    if (isLevelUp) IsPaused(true);
}
