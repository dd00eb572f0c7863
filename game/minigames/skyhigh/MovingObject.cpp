#include "game/minigames/skyhigh/MovingObject.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "game/minigames/skyhigh/SkyHigh_Player.h"

namespace MiniGames::Games::SkyHigh {

namespace {
/// How far past the view's top edge a thing goes before it is removed, so it has left whole.
constexpr float PAST_THE_TOP = 1.5f;

float RemovalHeight() {
    const engine::Camera* view = engine::Camera::Main();
    if (!view) return MovingObject::TOP;
    return std::max(MovingObject::TOP, view->ViewportToWorldPoint({0.0f, 1.0f, 0.0f}).y + PAST_THE_TOP);
}
}  // namespace

bool MovingObject::IsCoin() const { return Host().Tag() == COIN_TAG; }

void MovingObject::OnColliding() { GetRuntime().Destroy(Host()); }

void MovingObject::OnStart() {
    if (const SkyHigh_Player* boy = SkyHigh_Player::Instance()) speed = boy->enemySpeed;
}

void MovingObject::OnUpdate() {
    glm::vec3 at = HostTransform().Position();
    if (at.y > RemovalHeight()) return OnColliding();
    at.y += speed;
    HostTransform().Position(at);
}

}  // namespace MiniGames::Games::SkyHigh
