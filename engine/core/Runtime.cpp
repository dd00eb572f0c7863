/*
 * Owns one run of the game and drives it frame by frame. Frame advances the clock, handles
 * platform events, then takes components, systems and routines through a fixed order of phases,
 * and deletes what was destroyed only near the end. Component callbacks go through
 * ForEachComponent, which works on a snapshot, and through Guarded. Destroy only marks and queues;
 * DestroyPending and DestroyScene do the deleting, both by way of Teardown.
 */
#include "engine/core/Runtime.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
// The runtime built last. Each one remembers its predecessor in previous_ and puts it back when it
// ends, so nested runtimes must end in reverse order of creation.
Runtime* current = nullptr;
std::uint64_t lastRunId = 0;
}

Runtime::Runtime(RuntimeOptions options, Platform* platform)
    : options_(std::move(options)),
      platform_(platform),
      previous_(current),
      runId_(++lastRunId),
      random_(options_.seed),
      trace_(time_),
      assets_(options_.assetDir) {
    current = this;
    routines_ = std::make_unique<RoutineScheduler>(time_);
    scenes_ = std::make_unique<SceneManager>(*this);
}

Runtime::~Runtime() {
    // Scenes go first, while the registry, systems and routines still exist: Teardown calls
    // OnDestroy and then stops the component's routines.
    DestroyScene(scenes_->ActiveScene());
    DestroyScene(scenes_->PersistentScene());
    // What the run keeps (the wallet among it) may lean on a system (the save), and a system
    // on one added before it: the run's values go first, then the systems, last added first.
    registry_.Clear();
    while (!systems_.empty()) systems_.pop_back();
    scenes_.reset();
    routines_.reset();
    current = previous_;
}

// Needs a living runtime; TryCurrent is the one to ask when there may be none.
Runtime& Runtime::Current() { return *current; }

glm::ivec2 Runtime::ScreenSize() const {
    // At least 1 by 1, so that callers can divide by the size; 1280 by 720 stands in when there is
    // no platform.
    return platform_ ? glm::max(platform_->ScreenSize(), glm::ivec2(1)) : glm::ivec2(1280, 720);
}
Runtime* Runtime::TryCurrent() { return current; }

void Runtime::StepSystems(FramePhase phase) {
    // Indexed, with the size read anew each time, so a system added during a step does not break
    // the loop and is stepped in the same phase.
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].system->Step(phase);
}

void Runtime::ForEachComponent(const std::function<void(Component&)>& visit) {
    // A snapshot: objects created during the pass wait for the next one. Local, because a
    // visit may itself walk the components (a pause raised from inside a step).
    std::vector<Component*> snapshot;
    snapshot.reserve(lastComponentCount_);
    // Inactive objects are left out here: most of the shared interface sits switched off, and
    // one activated during the pass takes its steps from the next pass on.
    for (Scene* scene : {&scenes_->PersistentScene(), &scenes_->ActiveScene()})
        for (const auto& object : scene->Objects())
            if (object->ActiveInHierarchy())
                for (const auto& component : object->Components()) snapshot.push_back(component.get());
    lastComponentCount_ = snapshot.size();
    // Checked again here because an earlier visit may have destroyed this component or switched it
    // off. Destroy only queues, so the pointer is still good.
    for (Component* c : snapshot)
        if (!c->destroyed_ && c->IsActiveAndEnabled()) visit(*c);
}

void Runtime::RunStarts() {
    ForEachComponent([this](Component& c) {
        if (c.started_) return;
        // Set before the call, so a pass nested inside OnStart cannot start the component twice.
        c.started_ = true;
        Guarded(c, "OnStart", [&] { c.OnStart(); });
    });
}

void Runtime::Frame(double dt) {
    time_.Advance(dt);

    frameEvents_.clear();
    if (platform_) platform_->PollEvents(frameEvents_);
    for (const PlatformEvent& e : frameEvents_) {
        if (e.kind == PlatformEvent::Kind::Paused) NotifyPause(true);
        if (e.kind == PlatformEvent::Kind::Resumed) NotifyPause(false);
        if (e.kind == PlatformEvent::Kind::Quit) RequestQuit();
        if (e.kind == PlatformEvent::Kind::CloseRequested && !holdsCloseRequests_) RequestQuit();
    }
    StepSystems(FramePhase::Input);

    fixedAccumulator_ += dt;
    // Runs as many whole steps as the time saved up allows and carries the rest over: with a step
    // of 0.02 s, a frame of 0.05 s gives two steps and leaves 0.01 s. The small tolerance stops
    // rounding from delaying a step that is due.
    while (fixedAccumulator_ + 1e-9 >= time_.FixedDeltaTime()) {
        fixedAccumulator_ -= time_.FixedDeltaTime();
        ForEachComponent([this](Component& c) {
            if (c.started_) Guarded(c, "OnFixedUpdate", [&] { c.OnFixedUpdate(); });
        });
        StepSystems(FramePhase::FixedStep);
    }

    RunStarts();
    ForEachComponent([this](Component& c) {
        // A component created during this pass or during RunStarts has no OnStart behind it yet,
        // so it waits for the next frame.
        if (c.started_) Guarded(c, "OnUpdate", [&] { c.OnUpdate(); });
    });

    routines_->ResumeFrame();
    StepSystems(FramePhase::Routines);
    StepSystems(FramePhase::Tweens);
    StepSystems(FramePhase::Animation);

    ForEachComponent([this](Component& c) {
        if (c.started_) Guarded(c, "OnLateUpdate", [&] { c.OnLateUpdate(); });
    });
    StepSystems(FramePhase::LateUpdate);
    if (options_.render && !(platform_ && platform_->Hidden())) StepSystems(FramePhase::Render);
    routines_->ResumeEndOfFrame();
    StepSystems(FramePhase::EndOfFrame);

    // Deletion waits until the steps above are over, so pointers they hold to objects destroyed
    // this frame stay usable until here.
    DestroyPending();
    scenes_->StepLoads();
    StepSystems(FramePhase::Cleanup);

    StepSystems(FramePhase::Audio);
}

void Runtime::Destroy(GameObject& object) {
    if (object.IsBeingDestroyed()) return;
    object.MarkDestroyRecursive();
    // Queued as a Ref: if the object has already gone along with its parent when its turn comes,
    // it reads as empty and is skipped.
    pendingObjects_.emplace_back(&object);
}

void Runtime::Destroy(Component& component) {
    if (component.destroyed_) return;
    component.destroyed_ = true;
    pendingComponents_.emplace_back(&component);
}

// Runs the farewell callbacks once, whichever path gets here first. OnDisable is called only if
// the component is still marked as notified active, and routines are stopped last so that those
// started in the callbacks end too.
void Runtime::Teardown(Component& c) {
    if (c.tornDown_) return;
    c.tornDown_ = true;
    c.destroyed_ = true;
    if (c.notifiedActive_) {
        c.notifiedActive_ = false;
        Guarded(c, "OnDisable", [&] { c.OnDisable(); });
    }
    Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
    routines_->StopAll(c);
}

void Runtime::DestroyPending() {
    // OnDestroy may destroy more, so go until nothing is left.
    while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
        // Moved to a local list, since a Teardown may queue more while this one is being walked;
        // the outer loop picks those up.
        std::vector<Ref<Component>> components = std::move(pendingComponents_);
        pendingComponents_.clear();
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c) continue;
            GameObject& host = c->Host();
            Teardown(*c);
            host.RemoveDestroyedComponents();
        }
        std::vector<Ref<GameObject>> objects = std::move(pendingObjects_);
        pendingObjects_.clear();
        for (auto& ref : objects) {
            GameObject* root = ref.Get();
            if (!root) continue;
            // Grows while it is walked, parents before children: A with children B and C, and D
            // under B, gives A, B, C, D, released as D, C, B, A.
            std::vector<GameObject*> subtree{root};
            for (std::size_t i = 0; i < subtree.size(); ++i)
                for (Transform* child : subtree[i]->transform.Children()) subtree.push_back(&child->Owner());
            // The whole subtree is torn down before any of it is released, so an OnDestroy can
            // still reach its relatives.
            for (GameObject* o : subtree)
                for (const auto& c : o->Components())
                    Teardown(*c);
            root->transform.DetachFromParent();
            // Deepest first, so every child goes before its parent.
            for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) (*it)->OwnerScene().Release(**it).reset();
        }
    }
}

void Runtime::DestroyScene(Scene& scene) {
    // Marked up front, so a Destroy on one of these objects from an OnDestroy returns at once.
    for (const auto& object : scene.Objects()) object->MarkBeingDestroyed();
    for (const auto& object : scene.Objects())
        for (const auto& c : object->Components()) Teardown(*c);
    // Links are cut first, so the objects can then be deleted in any order without reaching for a
    // parent or child already gone.
    for (const auto& object : scene.Objects()) {
        object->transform.parent_ = nullptr;
        object->transform.children_.clear();
    }
    scene.objects_.clear();
}

void Runtime::NotifyPause(bool paused) {
    // A repeated report of the same state is dropped, so components hear only real changes.
    if (paused == paused_) return;
    paused_ = paused;
    trace_.Write("app_pause", {{"paused", paused}});
    ForEachComponent([&](Component& c) { Guarded(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); }); });
}

void Runtime::NotifyQuit() {
    trace_.Write("app_quit");
    ForEachComponent([&](Component& c) { Guarded(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); }); });
    // After the components, so whatever they wrote on the way out still reaches the disk.
    Quitting.Raise();
}

void Runtime::LogThrow(Component& component, const char* step, const char* what) {
    Log::Error("runtime", std::string(step) + " of a component on '" + component.Host().Name() + "' failed: " + what +
                              "; the component is switched off");
    component.enabled_ = false;
    // With this cleared, a later Teardown skips OnDisable for the component but still calls
    // OnDestroy.
    component.notifiedActive_ = false;
}

}  // namespace engine
