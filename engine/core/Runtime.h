#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Assets.h"
#include "engine/core/Event.h"
#include "engine/core/PlatformEvent.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"

namespace engine {

class Component;
class GameObject;
class Scene;
class Platform;

struct RuntimeOptions {
    /// Folder of save.db and bimbly.log; empty keeps the save in memory (tests).
    std::filesystem::path dataDir{};
    std::filesystem::path assetDir{};
    std::uint32_t seed = 20261223u;
    /// False skips drawing where only behaviour matters.
    bool render = true;
};

/// The whole engine of one run: clock, scenes, routines, trace and the frame-driven systems
/// (the save among them). One is current at a time (static game services reach it through Current()).
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {}, Platform* platform = nullptr);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static Runtime* TryCurrent();

    const RuntimeOptions& Options() const { return options_; }
    /// Whether the coming frames run their render pass; what the game does never depends on it.
    void SetRender(bool render) { options_.render = render; }
    /// Different for every runtime made in this process (a new run of the game).
    std::uint64_t RunId() const { return runId_; }
    Time& GetTime() { return time_; }
    Random& GetRandom() { return random_; }
    SceneManager& GetScenes() { return *scenes_; }
    RoutineScheduler& GetRoutines() { return *routines_; }
    Trace& GetTrace() { return trace_; }
    const Assets& GetAssets() const { return assets_; }
    Platform* GetPlatform() const { return platform_; }
    /// Pixels of the render target; 1280x720 without a platform (tests).
    glm::ivec2 ScreenSize() const;
    /// Platform events read at the start of this frame.
    const std::vector<PlatformEvent>& FrameEvents() const { return frameEvents_; }

    /// The late-bound pieces of this run (see Registry): `Provide<I>(*this)` when a provider
    /// is created, `Get<I>()` where it is needed.
    template <class I>
    void Provide(std::type_identity_t<I>& impl) { registry_.Provide<I>(impl); }
    template <class I>
    void Withdraw(const std::type_identity_t<I>& impl) { registry_.Withdraw<I>(impl); }
    template <class I>
    I* Get() const { return registry_.Get<I>(); }
    template <class T, class... Also>
    T& Own(std::unique_ptr<T> impl) { return registry_.Own<T, Also...>(std::move(impl)); }
    template <class T>
    T& PerRun() { return registry_.PerRun<T>(); }

    /// Adds a frame-driven system; systems step in the order they were added.
    template <class S>
    S& AddSystem(std::unique_ptr<S> system) {
        BIMBLY_ASSERT(!FindSystem<S>(), "a second system of a kind that FindSystem would never find");
        S& ref = *system;
        systems_.push_back({std::type_index(typeid(S)), std::move(system)});
        return ref;
    }
    template <class S>
    S* FindSystem() const {
        for (const auto& entry : systems_)
            if (entry.type == std::type_index(typeid(S))) return static_cast<S*>(entry.system.get());
        return nullptr;
    }

    /// Runs one whole frame that advances the clock by dt seconds.
    void Frame(double dt);

    /// Deferred to the end of the frame; the object's children go with it.
    void Destroy(GameObject& object);
    void Destroy(Component& component);

    /// The application went to the background (true) or came back (false).
    void NotifyPause(bool paused);
    /// Quit path: every component's OnApplicationQuit, then Quitting.
    void NotifyQuit();
    /// Raised last on the quit path: the per-run services flush what the game wrote.
    Event<> Quitting;
    bool QuitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }
    /// While held, the window's close request does not end the run: the game finds it among
    /// FrameEvents() and decides. A quit signal ends the run all the same.
    void HoldCloseRequests(bool hold) { holdsCloseRequests_ = hold; }
    bool HoldsCloseRequests() const { return holdsCloseRequests_; }
    bool Paused() const { return paused_; }

    /// Calls a component step, logging and disabling the component if it throws.
    template <class F>
    void Guarded(Component& component, const char* step, F&& call);

private:
    friend class SceneManager;
    struct SystemEntry {
        std::type_index type;
        std::unique_ptr<System> system;
    };

    void StepSystems(FramePhase phase);
    void ForEachComponent(const std::function<void(Component&)>& visit);
    void RunStarts();
    void DestroyPending();
    void Teardown(Component& component);
    void DestroyScene(Scene& scene);
    void LogThrow(Component& component, const char* step, const char* what);

    RuntimeOptions options_;
    Platform* platform_;
    Runtime* previous_;
    std::uint64_t runId_;
    Time time_;
    Random random_;
    Trace trace_;
    Assets assets_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<SystemEntry> systems_;
    Registry registry_;
    std::vector<PlatformEvent> frameEvents_;
    std::size_t lastComponentCount_ = 0;
    std::vector<Ref<GameObject>> pendingObjects_;
    std::vector<Ref<Component>> pendingComponents_;
    double fixedAccumulator_ = 0.0;
    bool quitRequested_ = false;
    bool holdsCloseRequests_ = false;
    bool paused_ = false;
};

}  // namespace engine

#include "engine/core/RuntimeInl.h"
