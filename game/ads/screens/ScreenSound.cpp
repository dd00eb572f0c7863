/*
 * Swaps the music for a screen's own clip and back again. The clip left on the speaker records
 * that Start really played, so Stop leaves the music alone if nothing was started.
 */
#include "game/ads/screens/ScreenSound.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/foundation/Provided.h"
#include "game/foundation/providers/IMusic.h"
#include "game/ui/controls/MuteButton.h"

namespace {
bool SoundOn() {
    const MuteButton* sound = MuteButton::Instance();
    // With no mute button around, sound counts as on.
    return !sound || sound->IsOn();
}

void PauseMusic(bool paused) {
    if (IMusic* music = Provided<IMusic>()) music->IsPaused(paused);
}
}  // namespace

void ScreenSound::Start(engine::AudioSource* speaker, const std::shared_ptr<engine::AudioClip>& clip) {
    if (!speaker || !clip || !SoundOn()) return;
    PauseMusic(true);
    speaker->Clip(clip);
    speaker->Play();
    speaker->GetRuntime().GetTrace().Write("sound_played", {{"clip", clip->Name()}, {"player", speaker->Host().Name()}});
}

void ScreenSound::Stop(engine::AudioSource* speaker) {
    if (!speaker || !speaker->Clip()) return;
    speaker->Stop();
    // Cleared so that a second Stop returns early.
    speaker->Clip(nullptr);
    if (SoundOn()) PauseMusic(false);
}
