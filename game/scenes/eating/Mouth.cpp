/*
 * Plays the swallowing on a separate object that borrows only the picture of the eaten piece, so
 * the piece itself can be destroyed at once. Two tweens run side by side on the copy, one for size
 * and one for the path, and the end of the path destroys it.
 */
#include "game/scenes/eating/Mouth.h"

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

void Mouth::Feed(const engine::GameObject& look) {
    engine::Runtime& runtime = GetRuntime();
    if (engine::GameObject* old = item.Get()) {
        engine::Tween::KillTweensOf(old->transform);
        runtime.Destroy(*old);
    }
    engine::GameObject& copy = runtime.GetScenes().ActiveScene().CreateObject("Swallowed");
    copy.transform.Position(look.transform.Position());
    // The copy has no parent to inherit a scale from, so it takes the look's world scale as its
    // own.
    copy.transform.LocalScale(look.transform.LossyScale());
    if (const auto* picture = look.GetComponent<engine::SpriteRenderer>())
        copy.AddComponent<engine::SpriteRenderer>([&](engine::SpriteRenderer& s) {
            s.sprite = picture->sprite;
            s.size = picture->size;
            s.pivot = picture->pivot;
            s.sortingOrder = picture->sortingOrder;
        });
    item = &copy;
    engine::Tween::Scale(copy.transform, 0.0f, SHRINK_SECONDS).SetEase(engine::Ease::InCubic).SetTarget(copy);
    std::vector<glm::vec3> path{copy.transform.Position()};
    for (const engine::Ref<engine::GameObject>& point : {lips, windPipe})
        if (const engine::GameObject* p = point.Get()) path.push_back(p->transform.Position());
    const engine::Ref<engine::GameObject> swallowed(&copy);
    // The callback holds a Ref, not a pointer, because a later Feed may already have destroyed
    // this copy.
    engine::Tween::Path(copy.transform, path, PATH_SECONDS).SetTarget(copy).OnComplete([swallowed] {
        if (engine::GameObject* done = swallowed.Get()) engine::Runtime::Current().Destroy(*done);
    });
}
