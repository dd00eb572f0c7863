/*
 * Supplies the two objects that scene builders start from, a camera and a backdrop. Each call
 * creates new objects in the given scene without looking for existing ones, so each function is
 * meant to be called once per scene.
 */
#include "game/ui/flow/SceneBackdrop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace SceneBackdrop {

engine::Camera& MainCamera(engine::Scene& scene, glm::vec4 background) {
    engine::GameObject& camera = scene.CreateObject("Main Camera");
    camera.Tag("MainCamera");
    camera.transform.LocalPosition({0.0f, 0.0f, -10.0f});
    return camera.AddComponent<engine::Camera>([&](engine::Camera& c) { c.backgroundColor = background; });
}

void Picture(engine::Scene& scene, const std::string& sprite) {
    engine::GameObject& back = scene.CreateObject("Background");
    back.AddComponent<engine::SpriteRenderer>([&](engine::SpriteRenderer& r) {
        r.sprite = sprite;
        r.size = {12.8f, 7.2f};
        // The low sorting order, not the depth, keeps the picture behind sprites with higher
        // orders.
        r.sortingOrder = -100;
    });
}

}  // namespace SceneBackdrop
