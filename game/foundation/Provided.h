#pragma once
#include "engine/core/Runtime.h"

/// The provider of I in the current run, or nullptr (also when no run is current).
template <class I>
I* Provided() {
    const engine::Runtime* runtime = engine::Runtime::TryCurrent();
    return runtime ? runtime->Get<I>() : nullptr;
}

/// The provider of T in the current run; when there is none, `make()` builds one and it
/// becomes the provider.
template <class T, class Make>
T* ProvidedOrMade(Make&& make) {
    if (T* existing = Provided<T>()) return existing;
    T* made = make();
    if (made) engine::Runtime::Current().Provide<T>(*made);
    return made;
}
