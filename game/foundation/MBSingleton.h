#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/foundation/TypeName.h"

/// Base of a component with one instance for the whole run, made on first use and kept
/// across scene loads. A later duplicate removes itself when it is created.
template <class T>
class MBSingleton : public engine::Component {
public:
    /// The full name of T; the host object made on first use is called this.
    inline static const std::string s = FullTypeName<T>();

    static T* instance() {
        if (!_instance) {
            engine::Runtime& runtime = engine::Runtime::Current();
            engine::GameObject& host = runtime.GetScenes().ActiveScene().CreateObject(s);
            host.AddComponent<T>();
        }
        return _instance.Get();
    }

protected:
    void OnCreate() override {
        if (_instance && _instance.Get() != static_cast<T*>(this)) {
            GetRuntime().Destroy(*this);
            return;
        }
        _instance = engine::Ref<T>(static_cast<T*>(this));
        GetRuntime().GetScenes().DontDestroyOnLoad(Host());
    }

private:
    inline static engine::Ref<T> _instance;
};
