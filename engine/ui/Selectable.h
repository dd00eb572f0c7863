#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

/// Base of widgets that can be switched off (buttons, sliders): interactable by its own flag
/// and by every canvas group above it.
class Selectable : public Component, public PointerHandler {
public:
    /// Extra touch margin around the element, canvas units (small fingers miss edges).
    float hitPadding = 12.0f;
    /// Colour multiplier of the element and its children while not interactable.
    glm::vec4 disabledTint{0.75f, 0.75f, 0.75f, 0.55f};

    bool Interactable() const { return interactable_; }
    void Interactable(bool value);
    /// Own flag, active and enabled, and every canvas group above allows interaction.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_ && inside_; }

    /// Scale applied around the pivot while drawing (the pressed look); 1 otherwise.
    virtual float VisualScale() const { return 1.0f; }
    /// Colour multiplier while drawing (pressed and disabled looks).
    virtual glm::vec4 VisualTint() const;

    void OnPointerDown(const PointerEventData&) override;
    void OnPointerInside(bool inside) override { inside_ = inside; }
    void OnPointerUp(const PointerEventData&) override;
    void OnPressCancelled() override;

protected:
    void OnDisable() override;

    bool interactable_ = true;
    bool pressed_ = false;
    bool inside_ = false;
};

}  // namespace engine
