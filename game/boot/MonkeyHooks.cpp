/*
 * Supplies the callbacks through which random play sees and steers the game. Touch areas and the
 * active scene are worked out afresh at each call, with an empty result when no interface system
 * or runtime exists. The scene list is different: it is copied from the table once, when
 * MonkeyHooks is called.
 */
#include "game/boot/MonkeyHooks.h"

#include "engine/core/Runtime.h"
#include "engine/input/ColliderScreenRects.h"
#include "engine/ui/InteractableWidgets.h"
#include "engine/ui/UiSystem.h"
#include "game/boot/BootScene.h"
#include "game/boot/SceneTable.h"
#include "game/ui/flow/MySceneManager.h"

namespace game {

namespace {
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

// Reports whether the jump was taken up. isLoading is known to be false before the request, so
// finding it true afterwards means this request set it; a missing manager or a load in progress
// gives false without asking.
bool LoadScene(const std::string& name) {
    MySceneManager* scenes = MySceneManager::Instance();
    if (!scenes || scenes->isLoading) return false;
    scenes->LoadScene(name, ActivityType::OTHERS, true);
    return scenes->isLoading;
}
}  // namespace

engine::MonkeyInput::Hooks MonkeyHooks() {
    engine::MonkeyInput::Hooks hooks{
        .widgets = Widgets,
        .worldObjects = [] { return Areas(engine::ColliderScreenRects()); },
        .activeScene = ActiveScene,
        .scenes = {},
        .loadScene = LoadScene,
    };
    for (const SceneEntry& entry : SceneTable())
        if (entry.name != BootScene::NAME) hooks.scenes.emplace_back(entry.name);
    return hooks;
}

}  // namespace game
