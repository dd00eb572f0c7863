/*
 * Keeps the pressed and inside state of a widget and works out whether it may react, which also
 * selects its tint.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Selectable::Interactable(bool value) {
    interactable_ = value;
    // Drops a press in progress, so enabling the widget again does not show it as held.
    if (!value) pressed_ = false;
}

bool Selectable::IsInteractable() const {
    if (!interactable_ || !IsActiveAndEnabled()) return false;
    // The walk starts at this object, so its own groups count too; disabled groups are ignored.
    for (const Transform* t = &HostTransform(); t; t = t->Parent())
        for (const CanvasGroup* group : t->Owner().GetComponents<CanvasGroup>())
            if (group->Enabled() && !group->interactable) return false;
    return true;
}

glm::vec4 Selectable::VisualTint() const { return IsInteractable() ? glm::vec4(1.0f) : disabledTint; }

void Selectable::OnPointerDown(const PointerEventData&) {
    pressed_ = IsInteractable();
    inside_ = true;
}

void Selectable::OnPointerUp(const PointerEventData&) { pressed_ = false; }

void Selectable::OnPressCancelled() { pressed_ = false; }

void Selectable::OnDisable() { pressed_ = false; }

}  // namespace engine
