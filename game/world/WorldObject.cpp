/*
 * Gives world objects their default click, drag, show and move behaviour. InitDrag() stores the
 * distance of the grab, and each Drag() puts the object at that distance along the current ray.
 * Releasing it sends it to the fallback object through MoveTo(), which the other moves share.
 * Moves are tweens on the object's transform, so StopMovement() can cancel them.
 */
#include "game/world/WorldObject.h"

#include <algorithm>

#include "engine/core/Colored.h"
#include "engine/core/SpriteSwappable.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

void WorldObject::OnClick() { ActionOnClick.Raise(); }

void WorldObject::InitDrag(const engine::Ray& ray, float distance) {
    hitDistance = distance;
    // A grab wins over a flight home in progress: the object jumps to the finger.
    StopMovement();
    Drag(ray);
}

void WorldObject::Drag(const engine::Ray& ray) {
    engine::Transform& t = HostTransform();
    glm::vec3 p = ray.GetPoint(hitDistance);
    const glm::vec3 size = bounds.Size();
    // Bounds of zero size mean no limit; otherwise x and y are clamped, so with x from -2 to 2 a
    // point at 3 lands on 2.
    if (size.x != 0.0f || size.y != 0.0f || size.z != 0.0f) {
        const glm::vec3 lo = bounds.Min(), hi = bounds.Max();
        p.x = std::clamp(p.x, lo.x, hi.x);
        p.y = std::clamp(p.y, lo.y, hi.y);
    }
    // Dragging keeps the object's own depth, whatever the ray gives.
    p.z = t.Position().z;
    t.Position(p);
}

void WorldObject::OnRelease() { MoveTo(fallback.Get(), RETURN_MOVE_SECONDS, RETURN_ROTATE_SECONDS, nullptr); }

void WorldObject::OnRelease(std::function<void()> onComplete) {
    MoveTo(fallback.Get(), RETURN_MOVE_SECONDS, RETURN_ROTATE_SECONDS, std::move(onComplete));
}

void WorldObject::OnSelected() { ActionOnSelected.Raise(); }

void WorldObject::Hide() {
    if (engine::GameObject* part = visiblePart.Get()) part->SetActive(false);
}

void WorldObject::Show() {
    // Raised even when there is no visible part to switch on.
    ActionOnShowcase.Raise();
    engine::GameObject* part = visiblePart.Get();
    if (!part) return;
    part->SetActive(true);
    // An empty path keeps the pictures the part already has.
    if (!Texture.empty())
        for (engine::SpriteSwappable* s : part->GetComponents<engine::SpriteSwappable>()) s->SpritePath(Texture);
    if (auto* colored = part->GetComponent<engine::Colored>()) colored->Color(TextureColor);
}

bool WorldObject::CanDrag() { return isDragable; }

void WorldObject::MoveTo(engine::GameObject* dest, std::function<void()> onComplete) {
    MoveTo(dest, RETURN_MOVE_SECONDS, RETURN_ROTATE_SECONDS, std::move(onComplete));
}

void WorldObject::StopMovement() { engine::Tween::KillTweensOf(HostTransform()); }

void WorldObject::MoveTo(engine::GameObject* dest, float moveDuration, float rotateDuration,
                         std::function<void()> onComplete) {
    // Without a destination the object stays, a running move goes on, and onComplete is not
    // called.
    if (!dest) return;
    StopMovement();
    engine::Transform& t = HostTransform();
    engine::Sequence s = engine::Sequence::Create();
    // The turn is appended after the move, so the whole takes moveDuration plus rotateDuration.
    s.Append(engine::Tween::Move(t, dest->transform.Position(), moveDuration))
        .Append(engine::Tween::Rotate(t, dest->transform.EulerAngles(), rotateDuration))
        .SetTarget(Host());
    if (onComplete) s.OnComplete(std::move(onComplete));
}
