#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/character/VoiceRepeater.h"

/// The little ear beside his head: shown whenever the microphone is live, so a child sees he
/// is listening; crossed out for as long as there is no microphone at all.
class EarSign : public engine::Component {
public:
    static constexpr const char* EAR = "art/ui/ear.svg";
    static constexpr const char* NO_EAR = "art/ui/ear_off.svg";

    engine::Ref<VoiceRepeater> repeater;
    engine::Ref<engine::SpriteRenderer> sign;

protected:
    void OnLateUpdate() override;

private:
    bool shownDeaf_ = false;
};
