#pragma once
#include <cstdint>
#include <glm/vec2.hpp>

namespace engine {

enum class Key { None, Back, Left, Right, Up, Down, Space, Enter };

/// One thing the platform reported during a frame. Positions are pixels with the origin at
/// the bottom-left of the screen and y up.
struct PlatformEvent {
    enum class Kind {
        PointerDown,  // mouse button or first finger
        PointerUp,
        PointerMove,
        FingerDown,
        FingerUp,
        FingerMove,
        Wheel,        // amount in `value`; pinches on a desktop
        KeyDown,
        KeyUp,
        Paused,
        Resumed,
        Quit,            // a quit signal: the run ends
        CloseRequested,  // the window's close button or Alt+F4: the run ends unless the game holds it
    };
    Kind kind;
    glm::vec2 position{0.0f};
    std::int64_t finger = 0;
    float value = 0.0f;
    Key key = Key::None;
};

}  // namespace engine
