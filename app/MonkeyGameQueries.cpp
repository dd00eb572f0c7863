/*
 * Hands random play a set of callables that look up the interface, the colliders and the active
 * scene at each call, so the answers follow the game. The scene list is the exception: it is
 * filled once, when the struct is built. Widget and scene lookups give empty results while no
 * interface or runtime exists.
 */
#include "app/MonkeyGameQueries.h"

#include "app/ColliderScreenRects.h"
#include "engine/core/Runtime.h"
#include "engine/ui/InteractableWidgets.h"
#include "engine/ui/UiSystem.h"
#include "game/boot/SceneJumps.h"

namespace app {

namespace {
// Keeps the order and copies only the corners; no rectangles give no areas.
std::vector<engine::MonkeyInput::Area> Areas(const std::vector<engine::Rect>& rects) {
    std::vector<engine::MonkeyInput::Area> areas;
    areas.reserve(rects.size());
    for (const engine::Rect& r : rects) areas.push_back({r.min, r.max});
    return areas;
}

std::vector<engine::MonkeyInput::Area> Widgets() {
    const engine::UiSystem* ui = engine::UiSystem::Find();
    return ui ? Areas(engine::InteractableWidgetRects(*ui)) : std::vector<engine::MonkeyInput::Area>{};
}

std::string ActiveScene() {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    return runtime ? runtime->GetScenes().ActiveSceneName() : std::string();
}
}  // namespace

engine::MonkeyInput::GameQueries MonkeyGameQueries() {
    return engine::MonkeyInput::GameQueries{
        .widgets = Widgets,
        .worldObjects = [] { return Areas(ColliderScreenRects()); },
        .activeScene = ActiveScene,
        .scenes = game::JumpableScenes(),
        .loadScene = game::JumpToScene,
    };
}

}  // namespace app
