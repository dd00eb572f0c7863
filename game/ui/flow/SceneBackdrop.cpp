/*
 * Sets up the back of a scene's world: a tagged camera fitted to the stage, a stage-sized picture,
 * and optional colour bands running on from its top and bottom edges. Picture calls Band for its
 * own two bands, and Band can also be called alone with another edge and sorting order.
 */
#include "game/ui/flow/SceneBackdrop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/layout/StageFit.h"

namespace SceneBackdrop {

engine::Camera& MainCamera(engine::Scene& scene, glm::vec4 background) {
    engine::GameObject& camera = scene.CreateObject("Main Camera");
    camera.Tag("MainCamera");
    camera.transform.LocalPosition({0.0f, 0.0f, -10.0f});
    engine::Camera& view = camera.AddComponent<engine::Camera>([&](engine::Camera& c) { c.backgroundColor = background; });
    // The camera component has to exist first, because the fit is given its address.
    camera.AddComponent<StageFit>([&](StageFit& fit) { fit.camera = &view; });
    return view;
}

namespace {
constexpr int BACKDROP_ORDER = -100;
/// Far more than the 7.8 units an upright 9:16 window shows past each edge of the stage.
constexpr float BAND_LENGTH = 30.0f;
}  // namespace

void Picture(engine::Scene& scene, const std::string& sprite, const Bands& bands) {
    engine::GameObject& back = scene.CreateObject("Background");
    back.AddComponent<engine::SpriteRenderer>([&](engine::SpriteRenderer& r) {
        r.sprite = sprite;
        r.size = StageFit::STAGE;
        r.sortingOrder = BACKDROP_ORDER;
    });
    // The picture is centred on the origin, so a stage 7.2 units high has its edges at 3.6 and
    // -3.6.
    const float half = StageFit::STAGE.y * 0.5f;
    // Alpha 0 creates no object at all. The bands sort at -101, behind the picture at -100, which
    // hides their overlap.
    if (bands.top.a > 0.0f) Band(scene, "BackgroundTop", half, true, bands.top, BACKDROP_ORDER - 1);
    if (bands.bottom.a > 0.0f) Band(scene, "BackgroundBottom", -half, false, bands.bottom, BACKDROP_ORDER - 1);
}

void Band(engine::Scene& scene, const std::string& name, float edge, bool up, glm::vec4 color, int sortingOrder) {
    engine::GameObject& band = scene.CreateObject(name);
    band.transform.LocalPosition({0.0f, edge, 0.0f});
    band.AddComponent<engine::SpriteRenderer>([&](engine::SpriteRenderer& r) {
        r.sprite = BAND;
        // The pivot below lies 0.2% in from the near end: of 30 units, 0.06 go under the picture
        // and 29.94 reach outward.
        r.size = {StageFit::STAGE.x, BAND_LENGTH};
        // A little under the picture, so no seam shows between them.
        r.pivot = {0.5f, up ? 0.002f : 0.998f};
        r.sortingOrder = sortingOrder;
        r.material.color = color;
    });
}

}  // namespace SceneBackdrop
