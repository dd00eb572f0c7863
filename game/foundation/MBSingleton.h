#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/foundation/Provided.h"
#include "game/foundation/TypeName.h"

/// Base of a component with one instance for the whole run, made on first use and kept
/// across scene loads. A later duplicate removes itself when it is created. The instance is
/// the run's provider of T, so each run makes its own.
template <class T>
class MBSingleton : public engine::Component {
public:
    /// The full name of T; the host object made on first use is called this.
    inline static const std::string s = FullTypeName<T>();

    static T* instance() {
        if (!_instance()) engine::Runtime::Current().GetScenes().ActiveScene().CreateObject(s).AddComponent<T>();
        return _instance();
    }

protected:
    void OnCreate() override {
        if (T* existing = _instance(); existing && existing != static_cast<T*>(this)) {
            GetRuntime().Destroy(*this);
            return;
        }
        GetRuntime().Provide<T>(*static_cast<T*>(this));
        GetRuntime().GetScenes().DontDestroyOnLoad(Host());
    }

private:
    static T* _instance() { return Provided<T>(); }
};
