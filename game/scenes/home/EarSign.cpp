/*
 * Shows the ear while he is hearing or has no microphone, changing the sprite only when the
 * microphone appears or disappears.
 */
#include "game/scenes/home/EarSign.h"

void EarSign::OnLateUpdate() {
    engine::SpriteRenderer* picture = sign.Get();
    const VoiceRepeater* ears = repeater.Get();
    if (!picture || !ears) return;
    const bool deaf = !ears->HasMicrophone();
    if (deaf != shownDeaf_) {
        shownDeaf_ = deaf;
        picture->sprite = deaf ? NO_EAR : EAR;
    }
    picture->Enabled(deaf || ears->IsHearing());
}
