#pragma once

#include "engine/core/Colored.h"
#include "engine/core/Component.h"

namespace engine {

/// Settings for an element and everything below it: alpha multiplies their colours;
/// not interactable turns off their buttons and sliders; not blocking lets touches pass
/// through to what lies behind (and to the world).
class CanvasGroup : public Component, public Colored {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    float Alpha() const { return alpha; }
    void Alpha(float value) { alpha = value; }
    bool Interactable() const { return interactable; }
    void Interactable(bool value) { interactable = value; }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void BlocksRaycasts(bool value) { blocksRaycasts = value; }

    // Colored: fades work on alpha; the colour itself stays white.
    glm::vec4 Color() const override { return {1.0f, 1.0f, 1.0f, alpha}; }
    void Color(glm::vec4 rgba) override { alpha = rgba.a; }
};

}  // namespace engine
