/*
 * Watches the gate once per frame and plays a recorded prompt when it goes from not asking to
 * asking; the language is looked up anew for each prompt.
 */
#include "game/ui/gate/ParentalGateVoice.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/i18n/LocalizedAsset.h"
#include "engine/i18n/Localization.h"

std::string ParentalGateVoice::ClipFor(const engine::Assets& assets, const std::string& language) {
    return engine::LocalizedAsset(assets, CLIP_STEM, ".wav", language);
}

// Late: a question put by anything this frame (an update, a routine, a tap) is said this frame.
void ParentalGateVoice::OnLateUpdate() {
    const ParentalGate* asking = gate.Get();
    const bool isAsking = asking && asking->IsAsking();
    // Only the change to asking speaks, so a question left open is said once, and a missing
    // recording is logged once per question. A null gate counts as not asking.
    if (isAsking && !wasAsking_) Speak();
    wasAsking_ = isAsking;
}

void ParentalGateVoice::Speak() {
    const engine::Localization* phrases = engine::Localization::Find();
    const std::string path = ClipFor(GetRuntime().GetAssets(), phrases ? phrases->Language() : "en");
    std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::Load(path);
    if (!clip) {
        engine::Log::Warning("gate", "no spoken prompt at " + path + "; the gate only shows its question");
        return;
    }
    // Made on the first prompt that has a clip, then reused.
    if (!voice_) voice_ = &Host().AddComponent<engine::AudioSource>([](engine::AudioSource& a) { a.PlayOnAwake(false); });
    voice_->Clip(clip);
    voice_->Play();
    GetRuntime().GetTrace().Write("gate_voice", {{"clip", path}});
}
