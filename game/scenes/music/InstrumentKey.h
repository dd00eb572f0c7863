#pragma once
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
class Image;
}

/// A key, pad, bar or string of an instrument's panel: it sounds the moment the finger comes
/// down (PlayNote with its index) and lets go when the finger lifts (PlayNote with the release
/// value), lighting up while pressed.
class InstrumentKey : public engine::Component, public engine::PointerHandler {
public:
    int noteIndex = 0;
    /// Any negative value means release.
    int releaseValue = -1;
    /// Brightened while pressed.
    engine::Ref<engine::Image> face;

    bool HandlesPress() const override { return true; }
    void OnPointerDown(const engine::PointerEventData&) override;
    void OnPointerUp(const engine::PointerEventData&) override;

private:
    void Light(bool on);

    bool lit_ = false;
    glm::vec4 restColor_{1.0f};
};
