/*
 * OnUpdate() pulls the shadow towards the point under its object, keeping the shadow's own height,
 * and OnFixedUpdate() sets its alpha from the height between them. Without an object at the start
 * the component switches itself off.
 */
#include "game/world/ShadowFollow.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Runtime.h"

void ShadowFollow::OnStart() {
    if (!objToFollow) {
        Enabled(false);
        return;
    }
    material_ = Host().GetComponent<engine::Colored>();
    // Later fades start from this colour, so colour changes made elsewhere are overwritten.
    if (material_) defaultColor = material_->Color();
}

void ShadowFollow::OnUpdate() {
    engine::GameObject* target = objToFollow.Get();
    if (!target) return;
    engine::Transform& t = HostTransform();
    const glm::vec3 o = target->transform.Position();
    const glm::vec3 s = t.Position();
    const glm::vec3 under{o.x, s.y, o.z};
    const float reach = speed * static_cast<float>(GetRuntime().GetTime().DeltaTime());
    // At speed 10 and a frame of 0.02 s the reach is 0.2: a shadow 1 unit away ends 0.2 away,
    // while one 0.1 away stays put.
    const glm::vec3 away = s - under;
    const float distance = glm::length(away);
    // Within reach of the point under the object the shadow rests; beyond it, it is pulled to that reach.
    if (distance > reach) t.Position(under + away / distance * reach);
}

float ShadowFollow::AlphaAt(float d) const {
    d = std::abs(d);
    // With the defaults, a height of 3 gives 1 - 3 / 5 = 0.4.
    if (maxDistanceForFullIntensity < d && d < distanceForZeroIntensity) return 1.0f - d / offset;
    if (d > distanceForZeroIntensity) return 0.0f;
    return defaultColor.a;
}

void ShadowFollow::OnFixedUpdate() {
    engine::GameObject* target = objToFollow.Get();
    if (!target || !material_) return;
    const float d = target->transform.Position().y - HostTransform().Position().y;
    material_->Color({defaultColor.r, defaultColor.g, defaultColor.b, AlphaAt(d)});
}
