#include "game/boot/SplashScene.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/boot/CanvasDontDestroy.h"
#include "game/ui/flow/SceneBackdrop.h"

namespace SplashScene {

namespace {
void Build(engine::Scene& scene) {
    SceneBackdrop::MainCamera(scene, {0.55f, 0.8f, 0.98f, 1.0f});
    SceneBackdrop::Picture(scene, "art/rooms/splash.svg");
    // The title card stands alone: the shared buttons come back when the home scene loads.
    if (CanvasDontDestroy* layers = CanvasDontDestroy::Instance()) layers->HideUICanvas();
}
}  // namespace

void Register(engine::SceneManager& scenes) { scenes.Register(NAME, {Build, {"art/rooms/splash.svg"}}); }

}  // namespace SplashScene
