/*
 * Puts together the first screen: the shared objects, then a camera, a backdrop and the progress
 * bar. The bar's slider is handed to PreSplash, which drives it while the next scenes load.
 * Register only records the builder under NAME, so nothing is made until the scene manager loads
 * that scene.
 */
#include "game/boot/BootScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/boot/PreSplash.h"
#include "game/boot/SharedLayer.h"
#include "game/ui/UiBuild.h"
#include "game/ui/flow/SceneBackdrop.h"

namespace BootScene {

namespace {
void Build(engine::Scene& scene) {
    SharedLayer::Build(scene);
    SceneBackdrop::MainCamera(scene, {0.99f, 0.85f, 0.62f, 1.0f});
    SceneBackdrop::Picture(scene, "art/rooms/boot.svg");

    engine::GameObject& canvas = UiBuild::Canvas(scene, "BootCanvas", 0);
    engine::RectTransform& bar = UiBuild::Element(canvas, "BootBar", {0.5f, 0.18f}, {640.0f, 56.0f});
    engine::Slider& slider = UiBuild::Bar(bar.Host(), {1.0f, 1.0f, 1.0f, 0.85f}, {0.35f, 0.72f, 0.35f, 1.0f});
    // The bar goes with PreSplash when the boot ends.
    canvas.AddComponent<PreSplash>([&](PreSplash& p) { p.slider = &slider; });
}
}  // namespace

void Register(engine::SceneManager& scenes) { scenes.Register(NAME, {Build, {}}); }

}  // namespace BootScene
