#pragma once
#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "game/foundation/Provided.h"

/// Base of a class with one current instance, reached as T::Instance(). The most recently
/// constructed instance wins; derived classes call Initialize(this) in their constructor.
/// Instance() reads as empty once that instance was destroyed, so callers test it. The
/// instance is the run's provider of T (see engine::Registry), so a new run starts without one.
template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() { return _instance(); }

protected:
    void Initialize(T* t) {
        if (engine::Runtime* runtime = engine::Runtime::TryCurrent()) runtime->Provide<T>(*t);
    }

private:
    static T* _instance() { return Provided<T>(); }
};
