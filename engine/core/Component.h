#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Runtime;
class Transform;

/// A behaviour attached to a GameObject. Lifecycle steps, in order: OnCreate (right after it
/// is added and configured), OnEnable, OnStart (its first frame), OnFixedUpdate, OnUpdate,
/// OnLateUpdate, OnDisable, OnDestroy; plus application pause/resume and quit.
class Component : public Object {
public:
    /// A kind that an object may hold only once sets this to true (adding a second is a
    /// programmer error).
    static constexpr bool ONE_PER_OBJECT = false;

    ~Component() override;

    GameObject& Host() const { return *host_; }
    Transform& HostTransform() const;
    Runtime& GetRuntime() const;

    bool Enabled() const { return enabled_; }
    void Enabled(bool value);
    /// Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    const std::string& Name() const;

    /// Starts a routine hosted by this component; it runs at once up to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    Component() = default;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// True when the application goes to the background, false when it comes back.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Runtime;
    friend class ComponentSteps;

    void RefreshActivation();

    GameObject* host_ = nullptr;
    bool enabled_ = true;
    bool notifiedActive_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool tornDown_ = false;
};

}  // namespace engine
