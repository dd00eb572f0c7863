#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/ui/Slider.h"
#include "game/foundation/ActivityType.h"
#include "game/ui/panels/BasePanel.h"

namespace engine {
class Animator;
}
class ActivityProgress;

/// The one scene loader of the game, and itself the loading panel. Loads a scene by name
/// (optionally behind the loading panel, shown for at least a second), keeps per-scene
/// statistics, relays pause and quit, and raises the three scene events after every load.
class MySceneManager : public BasePanel<MySceneManager> {
public:
    /// After every scene load: AnyScene, then StartScene ("Start") or ActivityScene (any
    /// other). They belong to the current run.
    static engine::Event<>& StartScene();
    static engine::Event<>& AnyScene();
    static engine::Event<>& ActivityScene();

    /// The loading panel's animation controller (bool "Open") and bar.
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Slider> slider;
    bool showLoading = false;
    /// The scene currently shown; empty until the first scene-loaded notification.
    std::string activitySceneName;
    bool isLoading = false;

    MySceneManager() { Initialize(this); }

    void LoadScene(const std::string& name, ActivityType type, bool showLoading);
    /// Opens an activity's scene, or offers food when energy is at or below 0.2.
    void OpenActivity(ActivityProgress* progress, IGenericPanelControl* loader);
    std::string GetActiveScene() const;
    /// True when the statistics record has an entry for the scene (loaded at least once, in any run).
    bool OpenedForFirstTime() const;
    bool OpenedForFirstTime(const std::string& sceneName) const;
    /// True when the scene was left at least once in this run.
    bool OpenedForFirstTimeInCurrentSession() const;
    bool OpenedForFirstTimeInCurrentSession(const std::string& sceneName) const;

    /// The home scene, where the back key of an activity leads.
    static constexpr const char* HOME_SCENE = "Start";
    /// Minimum time the loading panel stays up.
    static constexpr double MIN_LOADING_SECONDS = 1.0;
    /// At or below this energy an activity that uses energy is refused.
    static constexpr float MIN_ENERGY = 0.2f;

protected:
    void SetPanel() override;
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void OnSceneLoaded(const std::string& name);
    engine::Routine DelayedLoad(std::string name, double minimumSeconds);
    void Bar(float value);

    engine::ScopedSubscription sceneLoaded_;
};
