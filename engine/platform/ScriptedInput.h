#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/PlatformEvent.h"

namespace engine {

/// Timed input for scripted runs (headless or in a window), read from a JSON list such as
/// [{"t": 1.0, "touch": "down", "x": 0.5, "y": 0.6}, {"t": 1.1, "touch": "up", "x": 0.5, "y": 0.6},
///  {"t": 2, "touch": "drag", "x": 0.1, "y": 0.5, "to": [0.9, 0.5], "duration": 1.0},
///  {"t": 5, "key": "back"}, {"t": 5.5, "key": "left", "hold": 1.5}, {"t": 6, "app": "pause"}, {"t": 7, "wheel": 2},
///  {"t": 8, "scene": "Gym"}]
/// A key is pressed and let go at once, or held down for "hold" seconds. A scene entry loads that
/// scene as the game's own buttons would; while the game is busy loading, it and everything after
/// it wait for the next frame.
/// Positions are fractions of the screen with y up. Any entry that is not of this form (a wrong
/// type, a number out of range or not finite) makes the whole script an error.
class ScriptedInput {
public:
    struct TimedEvent {
        double t;
        PlatformEvent event;
        /// Fractions of the screen; turned into pixels when the event is delivered.
        bool fractional = false;
        /// The scene to load instead of an event, when not empty.
        std::string scene = {};
    };

    /// Loads a scene by name; false while the game is busy and cannot.
    using SceneJump = std::function<bool(const std::string&)>;

    /// The parsed script, or an error message that says what is wrong and where.
    static ScriptedInput Parse(const std::string& json, std::string& error);
    static std::optional<ScriptedInput> Load(const std::filesystem::path& file, std::string& error);

    /// Appends the events due by `now` (seconds on the game's clock), in time order, with their
    /// positions in pixels of a screen that size.
    void Deliver(double now, glm::ivec2 screen, std::vector<PlatformEvent>& out);

    /// The scenes the script names, for the caller to check against the game's.
    std::vector<std::string> Scenes() const;
    void SetSceneJump(SceneJump jump) { sceneJump_ = std::move(jump); }

private:
    std::vector<TimedEvent> events_;
    SceneJump sceneJump_;
    std::size_t next_ = 0;
};

}  // namespace engine
