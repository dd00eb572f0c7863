/*
 * Refits the camera's orthographic size to the window every frame.
 */
#include "game/ui/layout/StageFit.h"

#include <algorithm>

float StageFit::OrthographicSizeFor(glm::vec2 screen, glm::vec2 stage) {
    if (screen.x <= 0.0f || screen.y <= 0.0f) return stage.y * 0.5f;
    const float aspect = screen.x / screen.y;
    // At 4:3 the default stage needs max(3.6, 6.4 / 1.333) = 4.8, so width decides.
    return std::max(stage.y * 0.5f, stage.x * 0.5f / aspect);
}

void StageFit::OnCreate() { Fit(); }

void StageFit::OnLateUpdate() { Fit(); }

void StageFit::Fit() {
    if (engine::Camera* c = camera.Get()) c->orthographicSize = OrthographicSizeFor(glm::vec2(c->ScreenSize()), stage);
}
