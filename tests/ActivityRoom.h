#pragma once
#include <string>

#include "TestRuntime.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/SharedLayer.h"
#include "game/foundation/FillProgress.h"
#include "game/foundation/providers/IActivitiesPanel.h"
#include "game/scenes/home/StartScene.h"
#include "game/ui/controls/HelperManager.h"

namespace test {

/// A room of the game entered from a booted home: the kept layer the boot would have built, the
/// game stepped at `fps` frames a second.
struct ActivityRoom {
    explicit ActivityRoom(double fps, glm::ivec2 screen = {1280, 720})
        : fps(fps), t({.headless = true}, TestRuntime::DefaultOptions(), screen) {}

    /// Home and the room registered (`registerRoom` adds the room), the kept layer built, then
    /// the room `name` loaded.
    void Enter(void (*registerRoom)(engine::SceneManager&), const std::string& name) {
        auto& scenes = t.runtime.GetScenes();
        StartScene::Register(scenes);
        registerRoom(scenes);
        SharedLayer::Build(scenes.PersistentScene());
        t.Step(1);
        scenes.LoadScene(name);
        Step(2);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) t.runtime.Frame(1.0 / fps);
    }
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * fps + 0.5)); }
    /// The activities panel's bar for `activity`.
    FillProgress* ProgressOf(const std::string& activity) {
        IActivitiesPanel* panel = t.runtime.Get<IActivitiesPanel>();
        return panel ? panel->GetActivityProgress(activity) : nullptr;
    }
    /// Whether the helper's hand is pointing at something.
    static bool HandShown() {
        const engine::RectTransform* hand = HelperManager::Instance()->HelperTransform();
        return hand && hand->Host().ActiveSelf();
    }

    double fps;
    TestRuntime t;
};

}  // namespace test
