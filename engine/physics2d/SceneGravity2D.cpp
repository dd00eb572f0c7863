/*
 * Keeps this gravity in the list Physics2D reads before each step while it is enabled.
 */
#include "engine/physics2d/SceneGravity2D.h"

#include "engine/core/Runtime.h"
#include "engine/physics2d/Physics2D.h"

namespace engine {

void SceneGravity2D::OnEnable() {
    // Gravity() searches from the back, so the one enabled last wins.
    if (Physics2D* physics = GetRuntime().FindSystem<Physics2D>()) physics->gravities_.emplace_back(this);
}

void SceneGravity2D::OnDisable() {
    if (Physics2D* physics = GetRuntime().FindSystem<Physics2D>())
        std::erase_if(physics->gravities_, [this](const Ref<SceneGravity2D>& g) { return !g || g.Get() == this; });
}

}  // namespace engine
