/*
 * Condenses each frame's platform events into a state that game code can query. At the Input
 * phase, Step passes the events to ReadEvents, which clears what lasts one frame, applies the
 * events in order, then derives the pan and pinch from the fingers that remain. Mouse and fingers
 * share one pointer: primaryFinger_ tells which finger owns it, and held_ keeps a second source
 * from taking it over. Held states carry over between frames; pressed and released ones do not.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <memory>

#include "engine/core/Platform.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
// Each key has one bit in a 32-bit mask, so key values must stay below 32.
std::uint32_t Bit(Key key) { return 1u << static_cast<unsigned>(key); }

// Distance between the first two touches, now or at the start of the frame, where the old position
// is the present one minus its delta. The caller must make sure there are two.
float Spread(const std::vector<Touch>& touches, bool previous) {
    const glm::vec2 a = touches[0].position - (previous ? touches[0].delta : glm::vec2(0.0f));
    const glm::vec2 b = touches[1].position - (previous ? touches[1].delta : glm::vec2(0.0f));
    return glm::length(a - b);
}
}  // namespace

InputSystem* InputSystem::Find() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->FindSystem<InputSystem>() : nullptr;
}

void InputSystem::Step(FramePhase phase) {
    if (phase == FramePhase::Input) ReadEvents(runtime_.FrameEvents());
}

void InputSystem::ReadEvents(const std::vector<PlatformEvent>& events) {
    using Kind = PlatformEvent::Kind;
    pressed_ = released_ = false;
    keysPressed_ = keysReleased_ = 0;
    pinchScale_ = 1.0f;
    // Fingers stay in the list across frames; only their per-frame parts are reset.
    for (Touch& t : touches_) {
        t.delta = glm::vec2(0.0f);
        t.began = false;
    }
    bool fingersMoved = false;
    float wheel = 0.0f;

    for (const PlatformEvent& e : events) {
        switch (e.kind) {
            case Kind::PointerDown:
                mouseDown_ = true;
                // While a finger owns the pointer, mouse events change neither its state nor its
                // position.
                if (primaryFinger_ < 0) {
                    if (!held_) pressed_ = true;
                    held_ = true;
                    position_ = e.position;
                }
                break;
            case Kind::PointerUp:
                mouseDown_ = false;
                if (primaryFinger_ < 0) {
                    // A press and release in one frame leave both pressed_ and released_ set with
                    // held_ false, so a quick tap is not lost.
                    if (held_) released_ = true;
                    held_ = false;
                    position_ = e.position;
                }
                break;
            case Kind::PointerMove:
                if (primaryFinger_ < 0) position_ = e.position;
                break;
            case Kind::FingerDown: {
                auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.finger == e.finger; });
                // A repeated down for a known finger adds no second entry.
                if (it == touches_.end()) touches_.push_back({e.finger, e.position, glm::vec2(0.0f), true});
                // The first finger is the pointer unless the mouse already holds it.
                if (primaryFinger_ < 0 && !held_) {
                    primaryFinger_ = e.finger;
                    held_ = pressed_ = true;
                    position_ = e.position;
                }
                break;
            }
            case Kind::FingerMove: {
                auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.finger == e.finger; });
                if (it != touches_.end()) {
                    // Sums several moves in one frame: from 100 to 104 to 110 gives a delta of 10.
                    it->delta += e.position - it->position;
                    it->position = e.position;
                    fingersMoved = true;
                }
                if (e.finger == primaryFinger_) position_ = e.position;
                break;
            }
            case Kind::FingerUp: {
                std::erase_if(touches_, [&](const Touch& t) { return t.finger == e.finger; });
                if (e.finger == primaryFinger_) {
                    // Fingers still down do not inherit the pointer; it is free for the next
                    // finger that touches or for the mouse.
                    primaryFinger_ = -1;
                    held_ = false;
                    released_ = true;
                    position_ = e.position;
                }
                break;
            }
            case Kind::Wheel: wheel += e.value; break;
            case Kind::KeyDown:
                // A key-down that repeats while the key is held does not count as a new press. The
                // check has to come before the held bit is set.
                if (!(keysHeld_ & Bit(e.key))) keysPressed_ |= Bit(e.key);
                keysHeld_ |= Bit(e.key);
                break;
            case Kind::KeyUp:
                if (keysHeld_ & Bit(e.key)) keysReleased_ |= Bit(e.key);
                keysHeld_ &= ~Bit(e.key);
                break;
            default: break;
        }
    }

    averageDelta_ = glm::vec2(0.0f);
    // Guards the division when no finger is down. A finger lifted this frame has already left the
    // list and does not count.
    if (!touches_.empty()) {
        for (const Touch& t : touches_) averageDelta_ += t.delta;
        averageDelta_ /= static_cast<float>(touches_.size());
    }
    if (touches_.size() >= 2 && fingersMoved) {
        const float before = Spread(touches_, true);
        // A spread of 200 pixels growing to 220 gives 1.1. Fingers that started almost on one spot
        // leave the scale at 1 instead of dividing by nearly zero.
        if (before > 1e-3f) pinchScale_ = Spread(touches_, false) / before;
    } else if (wheel != 0.0f) {
        // Notches multiply: two give 1.21, and one backwards gives about 0.91.
        pinchScale_ = std::pow(1.1f, wheel);
    }
}

bool InputSystem::KeyHeld(Key key) const { return (keysHeld_ & Bit(key)) != 0; }
bool InputSystem::KeyPressed(Key key) const { return (keysPressed_ & Bit(key)) != 0; }
bool InputSystem::KeyReleased(Key key) const { return (keysReleased_ & Bit(key)) != 0; }

// A sensor reading wins whenever the platform has one. Otherwise opposite arrow keys held together
// cancel out to 0.
glm::vec3 InputSystem::Tilt() const {
    if (const Platform* platform = runtime_.GetPlatform())
        if (std::optional<glm::vec3> tilt = platform->Tilt()) return *tilt;
    const float x = (KeyHeld(Key::Right) ? 1.0f : 0.0f) - (KeyHeld(Key::Left) ? 1.0f : 0.0f);
    const float y = (KeyHeld(Key::Up) ? 1.0f : 0.0f) - (KeyHeld(Key::Down) ? 1.0f : 0.0f);
    return {x, y, -1.0f};
}

// Returns the system already present, so repeated calls share one input state.
InputSystem& InstallInput(Runtime& runtime) {
    if (InputSystem* existing = runtime.FindSystem<InputSystem>()) return *existing;
    return runtime.AddSystem(std::make_unique<InputSystem>(runtime));
}

}  // namespace engine
