/*
 * Hands the scene's emitters to the scene sound player on creation and takes them back on
 * destruction; without a player instance neither step does anything.
 */
#include "game/character/SceneAudioItems.h"

#include "game/character/SceneAudioPlayer.h"

// Built afresh for each call, so emitters that have gone since are left out.
std::vector<engine::AudioSource*> SceneAudioItems::Live() const {
    std::vector<engine::AudioSource*> live;
    for (const auto& s : ExternalSounds)
        if (s) live.push_back(s.Get());
    return live;
}

void SceneAudioItems::OnCreate() {
    if (SceneAudioPlayer* player = SceneAudioPlayer::Instance()) player->AddExternalSources(Live());
}

void SceneAudioItems::OnDestroy() {
    if (SceneAudioPlayer* player = SceneAudioPlayer::Instance()) player->RemoveExternalSources(Live());
}
