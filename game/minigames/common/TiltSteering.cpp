/*
 * A held pointer off the UI wins over the device's tilt; with no input system the answer is zero.
 */
#include "game/minigames/common/TiltSteering.h"

#include <algorithm>

#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"

namespace TiltSteering {

float Horizontal(float playerX) {
    const engine::InputSystem* input = engine::InputSystem::Find();
    if (!input) return 0.0f;
    const engine::Camera* camera = engine::Camera::Main();
    if (camera && input->PointerHeld() && !input->IsPointerOverUi(input->PointerPosition())) {
        const float fingerX = camera->ScreenToWorldPoint({input->PointerPosition(), 0.0f}).x;
        // Player at 1.0, finger at 1.3: 0.3 / 0.75 = 0.4.
        return std::clamp((fingerX - playerX) / EASE_DISTANCE, -1.0f, 1.0f);
    }
    return std::clamp(input->Tilt().x, -1.0f, 1.0f);
}

}  // namespace TiltSteering
