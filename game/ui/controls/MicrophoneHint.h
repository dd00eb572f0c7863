#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/LocalizedText.h"

/// The line of the information panel that says how to get a microphone: shown only once the
/// game has asked for the microphone and found none (or was refused it).
class MicrophoneHint : public engine::Component {
public:
    engine::Ref<engine::LocalizedText> text;

protected:
    void OnLateUpdate() override;
};
