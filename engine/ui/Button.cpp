/*
 * Sends both pointer clicks and direct calls through Click, which raises onClick only while the
 * button is interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Click() {
    if (IsInteractable()) onClick.Raise();
}

void Button::OnPointerClick(const PointerEventData&) { Click(); }

float Button::VisualScale() const { return IsPressed() ? pressedScale : 1.0f; }

glm::vec4 Button::VisualTint() const {
    // Tested before the press, so a button disabled while held looks disabled.
    if (!IsInteractable()) return disabledTint;
    return IsPressed() ? pressedTint : glm::vec4(1.0f);
}

}  // namespace engine
