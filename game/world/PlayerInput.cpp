/*
 * Each frame the pointer's state becomes calls on the world object under it: a held pointer goes
 * to OnScreenDown, a lifted one to OnScreenUp, unless the interface has a claim on it.
 * OnScreenDown casts a ray until it meets something draggable, and from then on feeds that object
 * alone. The handlers share draggedObject, dragging_ and dragLost_, and both call LiveDragged
 * before they read dragLost_, because that call is what sets it.
 */
#include "game/world/PlayerInput.h"

#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "game/foundation/BackPress.h"
#include "game/world/WorldObject.h"

bool PlayerInput::IsPointerOverUIObject(glm::vec2 pos) {
    const engine::InputSystem* input = engine::InputSystem::Find();
    return input && input->IsPointerOverUi(pos);
}

void PlayerInput::OnUpdate() {
    const engine::InputSystem* input = engine::InputSystem::Find();
    if (!input) return;
    const glm::vec2 p = input->PointerPosition();
    if (input->PointerHeld() && !IsPointerOverUIObject(p)) OnScreenDown({p, 0.0f});
    // A button may close its panel as it is clicked: the release was the interface's all the same.
    const engine::UiSystem* ui = engine::UiSystem::Find();
    const bool clickedUi = ui && ui->ClickedThisFrame();
    if (input->PointerReleased() && !clickedUi && !IsPointerOverUIObject(p)) OnScreenUp({p, 0.0f});
    // Reset after both handlers have run, so the next hold is traced again even on the same
    // object.
    if (!input->PointerHeld()) lastHeld_.Reset();
    if (input->BackReleased())
        if (BackPress* back = BackPress::Instance()) back->Execute();
}

WorldObject* PlayerInput::GetHitObj(const engine::RaycastHit& hit) const {
    engine::GameObject& object = hit.Object();
    if (auto* w = object.GetComponent<WorldObject>()) return w;
    // The search goes one level up only: a collider on a direct child finds its WorldObject, one
    // on a grandchild gives null.
    if (engine::Transform* parent = object.transform.Parent()) return parent->Owner().GetComponent<WorldObject>();
    return nullptr;
}

WorldObject* PlayerInput::LiveDragged() {
    WorldObject* dragged = draggedObject.Get();
    // Destroying is deferred to the end of the frame; an object on its way out is already gone here.
    if (dragged && dragged->Host().IsBeingDestroyed()) dragged = nullptr;
    // An empty handle alone could mean that no drag ever began. With dragging_ still set it means
    // the object died mid-drag, and clearing dragging_ makes this happen once per drag.
    if (!dragged && dragging_) {
        dragLost_ = true;
        dragging_ = false;
        draggedObject.Reset();
    }
    return dragged;
}

void PlayerInput::Click(WorldObject& target, bool fromHold) {
    // A held object is clicked every frame; the trace notes the start of each hold only.
    if (!fromHold || lastHeld_.Get() != &target)
        GetRuntime().GetTrace().Write("world_click", {{"object", target.Host().Name()}});
    if (fromHold) lastHeld_ = &target;
    target.OnClick();
}

void PlayerInput::OnScreenDown(glm::vec3 pos) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay({pos.x, pos.y});
    if (WorldObject* dragged = LiveDragged()) {
        dragged->Drag(ray);
    } else if (dragLost_) {
        draggedObject.Reset();
    } else if (std::optional<engine::RaycastHit> hit = engine::Raycast(ray)) {
        WorldObject* target = GetHitObj(*hit);
        // The ray is cast on every held frame without a drag, so a finger that slides onto a
        // draggable object picks it up then, not only on the first press.
        draggedObject.Reset();
        if (target && target->CanDrag()) {
            draggedObject = target;
            dragging_ = true;
            GetRuntime().GetTrace().Write("world_drag", {{"object", target->Host().Name()}});
            target->InitDrag(ray, hit->distance);
        } else if (target && target->isHoldable) {
            Click(*target, true);
        }
    } else {
        draggedObject.Reset();
    }
    // Raised last, so listeners already see a drag begun on this frame; a held click or a miss
    // passes null.
    ScreenTouchDown.Raise(pos, draggedObject.Get());
}

void PlayerInput::OnScreenUp(glm::vec3 pos) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    if (WorldObject* dragged = LiveDragged()) {
        // Emptied before OnRelease, so whatever that call sets off finds no object being dragged.
        draggedObject.Reset();
        dragged->OnRelease();
    } else if (!dragLost_) {
        const engine::Ray ray = camera->ScreenPointToRay({pos.x, pos.y});
        if (std::optional<engine::RaycastHit> hit = engine::Raycast(ray))
            if (WorldObject* target = GetHitObj(*hit)) Click(*target, false);
    }
    // Ends a spent touch: with dragLost_ left set, OnScreenDown would neither cast a ray nor start
    // a drag.
    dragLost_ = dragging_ = false;
    draggedObject.Reset();
    ScreenTouchUp.Raise(pos);
}
