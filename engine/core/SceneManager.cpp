/*
 * Keeps scene definitions by name and swaps the active scene when the frame loop calls
 * StepLoads(). A request only records what is wanted, and one load at a time may be pending. Both
 * the immediate and the prepared path end in Activate(), which destroys the old objects, runs the
 * builder and then tells the listeners. The persistent scene is left alone by these swaps.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

SceneManager::SceneManager(Runtime& runtime)
    : runtime_(runtime),
      active_(std::make_unique<Scene>("", runtime)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", runtime)) {}

SceneManager::~SceneManager() = default;

// Registering a name again replaces its definition.
void SceneManager::Register(const std::string& name, Definition definition) { definitions_[name] = std::move(definition); }

bool SceneManager::Has(const std::string& name) const { return definitions_.contains(name); }

const std::string& SceneManager::ActiveSceneName() const { return active_->Name(); }

bool SceneManager::LoadScene(const std::string& name) {
    if (!Has(name)) {
        Log::Error("scenes", "no scene called '" + name + "'");
        return false;
    }
    if (LoadPending()) {
        Log::Warning("scenes", "'" + name + "' asked for while another load is pending; ignored");
        return false;
    }
    pendingSync_ = name;
    return true;
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!Has(name)) {
        Log::Error("scenes", "no scene called '" + name + "'");
        return nullptr;
    }
    if (LoadPending()) {
        Log::Warning("scenes", "'" + name + "' asked for while another load is pending; ignored");
        return nullptr;
    }
    // Shared with the caller, so the load goes on even if the returned handle is dropped.
    pendingAsync_ = std::make_shared<AsyncLoad>();
    pendingAsync_->sceneName_ = name;
    pendingAsync_->toPrepare_ = definitions_.at(name).preload;
    return pendingAsync_;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->transform.Parent()) root = &root->transform.Parent()->Owner();
    // Already kept: moving it again would only change its place in the creation order.
    if (&root->OwnerScene() == persistent_.get()) return;
    std::vector<GameObject*> subtree{root};
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (Transform* child : subtree[i]->transform.Children()) subtree.push_back(&child->Owner());
    for (GameObject* o : subtree) {
        persistent_->Adopt(o->OwnerScene().Release(*o));
        // Must follow the move, because Release() is later looked up through OwnerScene().
        o->scene_ = persistent_.get();
    }
}

GameObject* SceneManager::Find(std::string_view name) const {
    if (GameObject* o = active_->Find(name)) return o;
    return persistent_->Find(name);
}

void SceneManager::StepLoads() {
    if (pendingSync_) {
        const std::string name = *pendingSync_;
        // Cleared before activation, so the builder or a SceneLoaded listener may ask for the next
        // load, which is served next frame.
        pendingSync_.reset();
        Activate(name);
        return;
    }
    if (!pendingAsync_) return;
    AsyncLoad& load = *pendingAsync_;
    // A few assets a frame keeps the loading panel animating while the scene is prepared.
    constexpr std::size_t perFrame = 4;
    for (std::size_t n = 0; n < perFrame && load.prepared_ < load.toPrepare_.size(); ++n, ++load.prepared_)
        for (const auto& prepare : assetPreparers) prepare(load.toPrepare_[load.prepared_]);
    const std::size_t total = load.toPrepare_.size();
    // With 10 paths, three frames prepare 4, 8 and 10 of them, and progress reads 0.36, 0.72 and
    // 0.9.
    load.progress_ = total == 0 ? 0.9f : 0.9f * static_cast<float>(load.prepared_) / static_cast<float>(total);
    if (load.prepared_ < total || !load.allowActivation_) return;
    // Taken out of the pending slot first, which allows a new request during activation and keeps
    // the name alive for it.
    std::shared_ptr<AsyncLoad> finished = std::move(pendingAsync_);
    Activate(finished->sceneName_);
    finished->progress_ = 1.0f;
    finished->done_ = true;
}

void SceneManager::Activate(const std::string& name) {
    runtime_.DestroyScene(*active_);
    active_ = std::make_unique<Scene>(name, runtime_);
    // Marked before the builder runs, so the new objects see a level time that starts at zero.
    runtime_.GetTime().MarkLevelLoaded();
    definitions_.at(name).builder(*active_);
    Log::Info("scenes", "loaded '" + name + "'");
    runtime_.GetTrace().Write("scene_loaded", {{"name", name}});
    SceneLoaded.Raise(name);
}

}  // namespace engine
