#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

/// Base of a class with one current instance, reached as T::Instance(). The most recently
/// constructed instance wins; derived classes call Initialize(this) in their constructor.
/// Instance() reads as empty once that instance was destroyed, so callers test it.
template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() { return _instance.Get(); }

protected:
    void Initialize(T* t) { _instance = engine::Ref<T>(t); }

private:
    inline static engine::Ref<T> _instance;
};
