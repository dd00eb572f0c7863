#include "game/character/SceneAudioPlayer.h"

#include "game/character/BasePlayer.h"
#include "game/ui/controls/ControlLinks.h"
#include "game/ui/panels/LinkSlot.h"

namespace {
engine::Event<int, bool>* LevelUpEvent() {
    auto& hook = ControlLinks::Hooks().LevelUpEvent;
    return hook ? hook() : nullptr;
}
}  // namespace

void SceneAudioPlayer::OnCreate() {
    LinkSlot<ISceneSoundControl>::Set(this);
    BasePlayerServices::Hooks().IsSceneAudioPaused = [] {
        SceneAudioPlayer* scene = Instance();
        return scene && scene->IsPaused();
    };
}

void SceneAudioPlayer::OnStart() {
    if (auto* event = LevelUpEvent()) event->Subscribe(this, &SceneAudioPlayer::OnLevelUp);
}

void SceneAudioPlayer::OnDestroy() {
    if (auto* event = LevelUpEvent()) event->Unsubscribe(this, &SceneAudioPlayer::OnLevelUp);
    LinkSlot<ISceneSoundControl>::Clear(this);
}

void SceneAudioPlayer::OnLevelUp(int /*level*/, bool isLevelUp) {
    if (isLevelUp) IsPaused(true);
}
