/*
 * Turns the stream of touch-down events into one sparkle burst per landing: OnDown fires on the
 * first and sets down_, which blocks the rest until OnUp clears it.
 */
#include "game/scenes/home/TapSparkle.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/world/PlayerInput.h"

void TapSparkle::OnStart() {
    if (PlayerInput* input = PlayerInput::Instance()) {
        input->ScreenTouchDown.Subscribe(this, &TapSparkle::OnDown);
        input->ScreenTouchUp.Subscribe(this, &TapSparkle::OnUp);
    }
}

void TapSparkle::OnDestroy() {
    if (PlayerInput* input = PlayerInput::Instance()) {
        input->ScreenTouchDown.Unsubscribe(this, &TapSparkle::OnDown);
        input->ScreenTouchUp.Unsubscribe(this, &TapSparkle::OnUp);
    }
}

void TapSparkle::OnDown(glm::vec3 screen, WorldObject*) {
    // Touch-down comes every frame the finger rests; the burst only where it lands.
    if (down_) return;
    // Set before the null checks, so a touch that found no camera is not tried again while it
    // rests.
    down_ = true;
    engine::ParticleSystem* burst = sparkles.Get();
    const engine::Camera* camera = engine::Camera::Main();
    if (!burst || !camera) return;
    glm::vec3 at = camera->ScreenToWorldPoint(screen);
    at.z = 0.0f;
    // A world point fits LocalPosition because StartScene creates this object without a parent.
    burst->Host().transform.LocalPosition(at);
    burst->Emit(BURST);
}

void TapSparkle::OnUp(glm::vec3) { down_ = false; }
