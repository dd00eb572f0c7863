/*
 * Moves the basket from pointer and arrow keys between GameStart and GameOver. OnCreate records
 * the height that later positions reuse, GameStart measures the screen edge and the drawn width,
 * and the fixed step turns input into an x that Clamped limits.
 */
#include "game/minigames/catchthefood/PlayerScript.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"

namespace MiniGames::Games::CatchTheFood {

void PlayerScript::OnCreate() { playerPosY = HostTransform().Position().y; }

void PlayerScript::GameStart() {
    if (const engine::Camera* camera = engine::Camera::Main()) {
        const glm::ivec2 screen = camera->ScreenSize();
        // The screen's far corner in world units. Its x also stands for the left edge with the
        // sign turned, which holds while the camera is centred on x = 0.
        targetWidth = camera->ScreenToWorldPoint({static_cast<float>(screen.x), static_cast<float>(screen.y), 0.0f}).x;
    }
    if (engine::SpriteRenderer* r = renderer.Get()) {
        r->Enabled(true);
        boundingBoxWidth = r->LocalSize().x * r->HostTransform().LossyScale().x;
    }
    playing_ = true;
    HostTransform().Position({0.0f, playerPosY, 0.0f});
}

void PlayerScript::GameOver() {
    playing_ = false;
    if (engine::SpriteRenderer* r = renderer.Get()) r->Enabled(false);
    if (engine::Collider2D* c = mouth.Get()) c->Enabled(false);
}

// With the edge at 6.4 and a width of 1.8 the middle stays between -5.5 and 5.5. std::clamp needs
// its lower bound not above the upper, so the basket must not be wider than the screen.
float PlayerScript::Clamped(float x) const { return std::clamp(x, boundingBoxWidth * 0.5f - targetWidth, targetWidth - boundingBoxWidth * 0.5f); }

void PlayerScript::OnFixedUpdate() {
    const engine::InputSystem* input = engine::InputSystem::Find();
    const engine::Camera* camera = engine::Camera::Main();
    if (!playing_ || !input || !camera) return;
    // The window may have changed shape: the edges are read again at every step.
    const glm::ivec2 screen = camera->ScreenSize();
    targetWidth = camera->ScreenToWorldPoint({static_cast<float>(screen.x), static_cast<float>(screen.y), 0.0f}).x;
    float x = HostTransform().Position().x;
    // A press on the UI leaves x as it was, so using a button does not drag the basket along.
    if (input->PointerHeld() && !input->IsPointerOverUi(input->PointerPosition()))
        x = camera->ScreenToWorldPoint({input->PointerPosition(), 0.0f}).x;
    const float step = keySpeed * static_cast<float>(GetRuntime().GetTime().FixedDeltaTime());
    if (input->KeyHeld(engine::Key::Left)) x -= step;
    if (input->KeyHeld(engine::Key::Right)) x += step;
    HostTransform().Position({Clamped(x), playerPosY, 0.0f});
}


}  // namespace MiniGames::Games::CatchTheFood
