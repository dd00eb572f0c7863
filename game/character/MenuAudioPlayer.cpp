#include "game/character/MenuAudioPlayer.h"

#include "engine/core/Scene.h"
#include "game/ui/controls/ControlLinks.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/ui/panels/LinkSlot.h"

namespace {
constexpr float MENU_VOLUME = 0.3f;
constexpr float REPEATER_EXTRA_PAUSE = 0.1f;
}  // namespace

void MenuAudioPlayer::OnCreate() {
    LinkSlot<IButtonSound>::Set(this);
    ControlLinks::Hooks().SetMenuAudioPaused = [](bool paused) {
        if (MenuAudioPlayer* menu = Instance()) menu->IsPaused(paused);
    };
}

void MenuAudioPlayer::OnStart() {
    SetVolume(MENU_VOLUME);
    MySceneManager::StartScene.Subscribe(this, &MenuAudioPlayer::OnStartScene);
}

void MenuAudioPlayer::OnDestroy() {
    MySceneManager::StartScene.Unsubscribe(this, &MenuAudioPlayer::OnStartScene);
    LinkSlot<IButtonSound>::Clear(this);
}

void MenuAudioPlayer::OnStartScene() {
    player.Reset();
    for (const auto& object : GetRuntime().GetScenes().ActiveScene().Objects())
        for (const auto& c : object->Components())
            if (dynamic_cast<IRepeaterPause*>(c.get())) {
                player = c.get();
                return;
            }
}

void MenuAudioPlayer::PlayAudio(std::shared_ptr<engine::AudioClip> clip, float delay) {
    BaseAudioPlayer::PlayAudio(clip, delay);
    // Even a sound that is missing pauses the repeater its shortest while.
    if (auto* pause = dynamic_cast<IRepeaterPause*>(player.Get())) pause->DisableRepeaterTemporarily(clip, REPEATER_EXTRA_PAUSE);
}

void MenuAudioPlayer::PlayBtnAudio() { PlayAudio(btnClick, 0.0f); }
void MenuAudioPlayer::PlayCoinAudio() { PlayAudio(coinReward, 0.0f); }
void MenuAudioPlayer::PlayLvlUpAudio() { PlayAudio(levelUp, 0.0f); }
