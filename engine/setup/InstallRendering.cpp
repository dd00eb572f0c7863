#include "engine/setup/InstallRendering.h"

#include <memory>

#include "engine/core/Platform.h"
#include "engine/core/Runtime.h"
#include "engine/i18n/Localization.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/setup/EngineSetup.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void InstallRendering(Runtime& runtime, const EngineSetup& setup) {
    runtime.Own(std::make_unique<Localization>(runtime.GetAssets(), setup.lang));
    UiSystem& ui = runtime.AddSystem(std::make_unique<UiSystem>(runtime));
    RenderSystem& render = runtime.AddSystem(std::make_unique<RenderSystem>(runtime));
    render.AddLayer(&ui);
    // Touches on the interface never reach the world.
    if (InputSystem* input = runtime.FindSystem<InputSystem>())
        input->SetUiHitTest([&ui](glm::vec2 screen) { return ui.IsPointerOverUi(screen); });
    // Async scene loads rasterise their art ahead of activation, so the first frame does not hitch.
    runtime.GetScenes().assetPreparers.push_back([&runtime, &render](const std::string& path) {
        if (!path.ends_with(".svg") && !path.ends_with(".png")) return;
        Platform* platform = runtime.GetPlatform();
        if (platform && platform->Renderer()) render.Textures().Prepare(platform->Renderer(), path);
    });
}

}  // namespace engine
