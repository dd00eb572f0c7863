/*
 * Runs a component step and hands whatever it throws to LogThrow(), so no exception escapes into
 * the frame loop.
 */
#pragma once
#include <exception>

#include "engine/core/Component.h"

namespace engine {

template <class F>
void Runtime::Guarded(Component& component, const char* step, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        LogThrow(component, step, e.what());
    } catch (...) {
        LogThrow(component, step, "unknown error");
    }
}

}  // namespace engine
