/*
 * Sends the rectangle to its shown or hidden local position and records the new state at once, so
 * IsOpen() changes before a slide has finished.
 */
#include "game/ui/panels/MovePanelControl.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

void MovePanelControl::OpenPanel() {
    MoveTo(showPos);
    isShown = true;
}

void MovePanelControl::ClosePanel() {
    if (!isShown) return;
    MoveTo(hidePos);
    isShown = false;
}

void MovePanelControl::MoveTo(glm::vec2 position) {
    if (!rect) return;
    engine::Transform& transform = rect->HostTransform();
    const glm::vec3 target(position, 0.0f);
    if (swift) {
        // An older slide would otherwise keep writing the position alongside the new one.
        engine::Tween::KillTweensOf(transform);
        engine::Tween::LocalMove(transform, target, SLIDE_TIME);
    } else {
        transform.LocalPosition(target);
    }
}
