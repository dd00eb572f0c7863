#pragma once
#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {
class Object;
}

/// The on-screen debug log. It shows nothing: a child never sees diagnostics, so every call
/// is a no-op that other code may leave in place.
class LogToGUI {
public:
    static void Log(std::string_view newLog);
    static void Log(std::string_view newLog, const engine::Object* obj);
    static void LogError(std::string_view newLog);
    static void DrawLine(const engine::Ray& ray, float distance);
};
