#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/gate/ParentalGate.h"

namespace engine {
class AudioSource;
}

/// Says the gate's question aloud each time it asks ("Ask a grown-up to help"), in the game's
/// language, so a child who cannot read knows to fetch someone. A language without its own
/// recording speaks English.
class ParentalGateVoice : public engine::Component {
public:
    static constexpr const char* CLIP_STEM = "sounds/gate/ask_grown_up";
    engine::Ref<ParentalGate> gate;

    /// The recording for a language code, English when that one has none.
    static std::string ClipFor(const engine::Assets& assets, const std::string& language);

protected:
    void OnLateUpdate() override;

private:
    void Speak();

    engine::Ref<engine::AudioSource> voice_;
    bool wasAsking_ = false;
};
