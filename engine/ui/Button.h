#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// A tap target: press and release over it (without dragging away) raises onClick. While
/// held it shrinks a little and darkens; when not interactable it looks greyed out.
class Button : public Selectable {
public:
    Event<> onClick;
    /// Scale while held.
    float pressedScale = 0.92f;
    /// Colour multiplier while held.
    glm::vec4 pressedTint{0.82f, 0.82f, 0.82f, 1.0f};

    /// Raises onClick as a tap would, when interactable.
    void Click();

    bool HandlesPress() const override { return true; }
    void OnPointerClick(const PointerEventData&) override;
    float VisualScale() const override;
    glm::vec4 VisualTint() const override;
};

}  // namespace engine
