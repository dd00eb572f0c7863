/*
 * Plays the interface sounds through the base player, then asks the home-scene character to pause
 * its repeater. The object offers itself to the runtime as IMenuAudio from creation to
 * destruction, and looks the character up again at every start-scene event.
 */
#include "game/character/MenuAudioPlayer.h"

#include "engine/core/Runtime.h"
#include "game/ui/flow/MySceneManager.h"

namespace {
constexpr float MENU_VOLUME = 0.3f;
constexpr float REPEATER_EXTRA_PAUSE = 0.1f;
}  // namespace

void MenuAudioPlayer::OnCreate() { GetRuntime().Provide<IMenuAudio>(*this); }

void MenuAudioPlayer::OnStart() {
    SetVolume(MENU_VOLUME);
    startScene_ = MySceneManager::StartScene().Listen(this, &MenuAudioPlayer::OnStartScene);
}

void MenuAudioPlayer::OnDestroy() { GetRuntime().Withdraw<IMenuAudio>(*this); }

void MenuAudioPlayer::OnStartScene() { player = GetRuntime().Get<IRepeaterPause>(); }

void MenuAudioPlayer::PlayAudio(std::shared_ptr<engine::AudioClip> clip, float delay) {
    // The clip is passed without a move because the pause below still needs it.
    BaseAudioPlayer::PlayAudio(clip, delay);
    // Even a sound that is missing pauses the repeater its shortest while.
    if (IRepeaterPause* pause = player.Get()) pause->DisableRepeaterTemporarily(clip, REPEATER_EXTRA_PAUSE);
}

void MenuAudioPlayer::PlayBtnAudio() { PlayAudio(btnClick, 0.0f); }
void MenuAudioPlayer::PlayCoinAudio() { PlayAudio(coinReward, 0.0f); }
void MenuAudioPlayer::PlayLvlUpAudio() { PlayAudio(levelUp, 0.0f); }
