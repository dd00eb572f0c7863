#pragma once
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/PlatformEvent.h"
#include "engine/core/System.h"

namespace engine {

class Runtime;

/// One finger on the screen. Positions in pixels, origin bottom-left, y up.
struct Touch {
    std::int64_t finger = 0;
    glm::vec2 position{0.0f};
    /// Movement since the previous frame.
    glm::vec2 delta{0.0f};
    bool began = false;  // touched down this frame
};

/// The input state of this frame, read from the platform events at the Input phase:
/// the primary pointer (left mouse button or the first finger), every finger with the pinch
/// and pan they make, keys (the back key among them) and the device tilt.
class InputSystem : public System {
public:
    explicit InputSystem(Runtime& runtime) : runtime_(runtime) {}

    /// The system of the current runtime, or nullptr where input is not installed.
    static InputSystem* Find();

    void Step(FramePhase phase) override;

    // Primary pointer.
    bool PointerHeld() const { return held_; }
    /// Went down this frame.
    bool PointerPressed() const { return pressed_; }
    /// Was lifted this frame (also after a tap that began and ended within the frame).
    bool PointerReleased() const { return released_; }
    /// Last known position of the primary pointer, pixels, y up.
    glm::vec2 PointerPosition() const { return position_; }

    // Fingers.
    const std::vector<Touch>& Touches() const { return touches_; }
    std::size_t TouchCount() const { return touches_.size(); }
    /// Ratio of the distance between the first two fingers now and a frame ago (1 = no pinch).
    /// On a desktop each wheel notch pinches by 10 %.
    float PinchScale() const { return pinchScale_; }
    /// Mean movement of the touching fingers this frame, pixels.
    glm::vec2 AverageTouchDelta() const { return averageDelta_; }

    // Keys.
    bool KeyHeld(Key key) const;
    bool KeyPressed(Key key) const;
    bool KeyReleased(Key key) const;
    bool BackPressed() const { return KeyPressed(Key::Back); }
    bool BackReleased() const { return KeyReleased(Key::Back); }

    /// Gravity direction from the tilt sensor; without one, the arrow keys tilt by a full
    /// unit on x (left/right) and y (up/down), z staying -1 like a phone lying flat.
    glm::vec3 Tilt() const;

    /// The interface hit test that runs before touches reach the world.
    using UiHitTest = std::function<bool(glm::vec2 screen)>;
    void SetUiHitTest(UiHitTest test) { uiHitTest_ = std::move(test); }
    /// True when an interface element lies under the screen point.
    bool IsPointerOverUi(glm::vec2 screen) const { return uiHitTest_ && uiHitTest_(screen); }

private:
    void ReadEvents(const std::vector<PlatformEvent>& events);

    Runtime& runtime_;
    bool held_ = false;
    bool pressed_ = false;
    bool released_ = false;
    bool mouseDown_ = false;
    std::int64_t primaryFinger_ = -1;  // -1: the mouse (or nothing) is primary
    glm::vec2 position_{0.0f};
    std::vector<Touch> touches_;
    float pinchScale_ = 1.0f;
    glm::vec2 averageDelta_{0.0f};
    std::uint32_t keysHeld_ = 0;
    std::uint32_t keysPressed_ = 0;
    std::uint32_t keysReleased_ = 0;
    UiHitTest uiHitTest_;
};

/// Adds the input system to the runtime (once).
InputSystem& InstallInput(Runtime& runtime);

}  // namespace engine
