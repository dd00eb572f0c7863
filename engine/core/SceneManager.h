#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class Runtime;
class Scene;
class GameObject;

/// Progress of an asynchronous scene load. Holds at 0.9 until activation is allowed.
class AsyncLoad {
public:
    const std::string& SceneName() const { return sceneName_; }
    /// 0 to 0.9 while preparing, 1 once the scene has replaced the old one.
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool AllowSceneActivation() const { return allowActivation_; }
    void AllowSceneActivation(bool allow) { allowActivation_ = allow; }

private:
    friend class SceneManager;
    std::string sceneName_;
    std::vector<std::string> toPrepare_;
    std::size_t prepared_ = 0;
    float progress_ = 0.0f;
    bool done_ = false;
    bool allowActivation_ = true;
};

/// Scene registry and loader. Replacing a scene happens at the end of a frame: the old scene's
/// objects (not the kept ones) are destroyed, the builder creates the new ones, then SceneLoaded.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    struct Definition {
        Builder builder;
        /// Asset paths an asynchronous load prepares (rasterises, decodes) before activation.
        std::vector<std::string> preload;
    };

    explicit SceneManager(Runtime& runtime);
    ~SceneManager();

    void Register(const std::string& name, Definition definition);
    bool Has(const std::string& name) const;

    /// Replaces the active scene at the end of this frame. False (and a log line) for an
    /// unknown name or while another load is pending.
    bool LoadScene(const std::string& name);
    /// Prepares the scene over the following frames; nullptr for an unknown name or while
    /// another load is pending.
    std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& name);

    Scene& ActiveScene() const { return *active_; }
    const std::string& ActiveSceneName() const;
    /// Holds the objects kept across loads.
    Scene& PersistentScene() const { return *persistent_; }
    /// Moves a root object (with its children) to the kept scene.
    void DontDestroyOnLoad(GameObject& object);
    /// First object with this name in the active or kept scene.
    GameObject* Find(std::string_view name) const;

    /// Called once per prepared asset path during asynchronous loads (set by the renderer
    /// and the mixer to warm their caches).
    std::vector<std::function<void(const std::string&)>> assetPreparers;

    /// Raised with the scene's name after its objects were created.
    Event<const std::string&> SceneLoaded;

    /// Frame step: prepares pending async loads, activates the ready one.
    void StepLoads();
    bool LoadPending() const { return pendingSync_.has_value() || pendingAsync_ != nullptr; }

private:
    void Activate(const std::string& name);

    Runtime& runtime_;
    std::map<std::string, Definition> definitions_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::optional<std::string> pendingSync_;
    std::shared_ptr<AsyncLoad> pendingAsync_;
};

}  // namespace engine
