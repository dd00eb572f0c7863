#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/Collider.h"
#include "game/foundation/Singleton.h"

class WorldObject;

/// Turns the primary pointer into calls on the touched world object (drag, click, release),
/// an event on every frame the finger is down, and one when it is lifted. Touches over the
/// interface, and a release that clicked a button, never reach the world; the back key goes to
/// the scene's BackPress.
class PlayerInput : public Singleton<PlayerInput> {
public:
    PlayerInput() { Initialize(this); }

    /// The object being dragged. A weak handle: an object destroyed mid-drag (eaten food)
    /// reads as none and is never called again.
    engine::Ref<WorldObject> draggedObject;
    /// Every frame the finger is down outside the interface: (pixels, the dragged object or none).
    engine::Event<glm::vec3, WorldObject*> ScreenTouchDown;
    /// When the finger is lifted outside the interface.
    engine::Event<glm::vec3> ScreenTouchUp;

    /// True when an interface element lies under the screen point.
    static bool IsPointerOverUIObject(glm::vec2 pos);

    void OnScreenDown(glm::vec3 pos);
    void OnScreenUp(glm::vec3 pos);

protected:
    void OnUpdate() override;

private:
    WorldObject* GetHitObj(const engine::RaycastHit& hit) const;
    void Click(WorldObject& target, bool fromHold);
    /// The dragged object unless it was destroyed (then the rest of the touch is spent).
    WorldObject* LiveDragged();

    // Set when the dragged object died under the finger: the rest of that touch is spent,
    // so lifting the finger does not click whatever lay beneath the eaten food.
    bool dragLost_ = false;
    bool dragging_ = false;
    engine::Ref<WorldObject> lastHeld_;
};
