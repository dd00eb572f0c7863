#include "game/scenes/home/LampSpot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/AladdinLamp.h"

namespace LampSpot {

namespace {
/// On the window sill's top (world units, read off the room's picture), a little right of its
/// middle: the promotion button above the sill's left end stays clear of the lamp.
constexpr glm::vec3 SILL{-3.45f, 0.36f, 0.0f};
constexpr glm::vec2 LAMP_SIZE{1.5f, 1.0f};
/// Over the window, behind the boy and his buttons.
constexpr int LAMP_ORDER = -80;
}  // namespace

AladdinLamp& Build(engine::Scene& scene) {
    engine::GameObject& spot = scene.CreateObject("AladdinLamp");
    spot.transform.LocalPosition(SILL);

    engine::GameObject& shadow = spot.CreateChild("LampShadow");
    shadow.AddComponent<engine::SpriteRenderer>([](engine::SpriteRenderer& s) {
        s.sprite = "art/furniture/magic_lamp_shadow.svg";
        s.size = {1.4f, 0.26f};
        s.sortingOrder = LAMP_ORDER - 1;
    });
    shadow.SetActive(false);

    // The collider sits on the picture, so a hidden lamp cannot be tapped.
    engine::GameObject& look = spot.CreateChild("Look");
    look.AddComponent<engine::SpriteRenderer>([](engine::SpriteRenderer& s) {
        s.sprite = "art/furniture/magic_lamp.svg";
        s.size = LAMP_SIZE;
        s.pivot = {0.5f, 0.06f};
        s.sortingOrder = LAMP_ORDER;
    });
    look.AddComponent<engine::BoxCollider>([](engine::BoxCollider& b) {
        b.center = {0.0f, LAMP_SIZE.y * 0.45f, 0.0f};
        b.size = {LAMP_SIZE.x, LAMP_SIZE.y, 0.1f};
    });
    look.SetActive(false);

    engine::GameObject& sparkles = spot.CreateChild("LampSparkles");
    sparkles.transform.LocalPosition({0.4f, 0.5f, 0.0f});
    sparkles.AddComponent<engine::ParticleSystem>([](engine::ParticleSystem& p) { p.descPath = "particles/sparkle.json"; });

    return spot.AddComponent<AladdinLamp>([&](AladdinLamp& lamp) {
        lamp.visiblePart = &look;
        lamp.shadow = &shadow;
    });
}

}  // namespace LampSpot
