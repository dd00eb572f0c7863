/*
 * Polls the mixer on each late update and shows the line only while a microphone refusal is
 * logged; without a mixer the line stays hidden.
 */
#include "game/ui/controls/MicrophoneHint.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Runtime.h"

void MicrophoneHint::OnLateUpdate() {
    engine::LocalizedText* line = text.Get();
    if (!line) return;
    engine::AudioMixer* mixer = GetRuntime().FindSystem<engine::AudioMixer>();
    line->Enabled(mixer && mixer->MicRefusalLogged());
}
