/*
 * Points a single reusable hand at targets, either tapping in place or sliding between two points.
 * Both ShowHelper overloads go through Prepare, which creates the hand if needed, stops its old
 * motion and puts it under the right parent; PlaceOf then converts a target's position into that
 * parent's space. HideHelper stops everything, and it also runs on the any-scene event.
 */
#include "game/ui/controls/HelperManager.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/ui/controls/HelperHandTap.h"
#include "game/ui/flow/MySceneManager.h"

namespace {
// The picture is 140x160 with the fingertip near (20, 20) from its top-left corner.
constexpr glm::vec2 HAND_SIZE{140.0f, 160.0f};
// Pivots count from the bottom-left, so the distance from the top is subtracted from 1: about
// (0.143, 0.875). Placing or scaling the hand therefore acts around the fingertip.
constexpr glm::vec2 FINGERTIP_PIVOT{20.0f / 140.0f, 1.0f - 20.0f / 160.0f};
}  // namespace

void HelperManager::DefaultHand(engine::GameObject& hand) {
    hand.AddComponent<engine::Image>([](engine::Image& image) {
        image.sprite = HAND_ART;
        image.raycastTarget = false;  // the child taps what the hand points at, through it
        image.preserveAspect = true;
    });
    if (auto* rect = hand.GetComponent<engine::RectTransform>()) {
        rect->sizeDelta = HAND_SIZE;
        rect->pivot = FINGERTIP_PIVOT;
    }
    hand.AddComponent<HelperHandTap>();
}

void HelperManager::OnStart() { anyScene_ = MySceneManager::AnyScene().Listen(this, &HelperManager::HideHelper); }

// The hand is made again if the stored reference no longer yields one. A new hand starts inactive,
// and Prepare switches it on.
engine::RectTransform* HelperManager::HelperTransform() {
    if (engine::RectTransform* hand = helperTransform.Get()) return hand;
    engine::RectTransform* parent = panel.Get();
    if (!parent) {
        engine::Log::Warning("helper", "the helper hand has no panel to live in");
        return nullptr;
    }
    engine::GameObject& object = parent->Host().CreateChild("HelperHand");
    if (handTemplate) handTemplate(object);
    engine::RectTransform* hand = object.GetComponent<engine::RectTransform>();
    // A custom template may add no rectangle, yet the placing code needs one.
    if (!hand) hand = &object.AddComponent<engine::RectTransform>();
    helperTransform = hand;
    object.SetActive(false);
    return hand;
}

void HelperManager::SetTapping(bool tapping) {
    if (engine::RectTransform* hand = helperTransform.Get())
        if (auto* tap = hand->Host().GetComponent<HelperHandTap>()) tap->Enabled(tapping);
}

void HelperManager::HideHelper() {
    engine::RectTransform* hand = helperTransform.Get();
    if (!hand) return;
    move_.Kill();
    engine::Tween::KillTweensOf(hand->Host());
    // The tap tween is targeted at its component, so killing the tweens of the hand's object does
    // not reach it; it has to be switched off separately.
    SetTapping(false);
    hand->Host().SetActive(false);
}

engine::RectTransform* HelperManager::Prepare(engine::RectTransform* parent) {
    engine::RectTransform* hand = HelperTransform();
    if (!hand) return nullptr;
    // An endless move from an earlier call would otherwise keep overwriting the new position.
    move_.Kill();
    engine::Tween::KillTweensOf(hand->Host());
    hand->Host().SetActive(true);
    engine::RectTransform* under = parent ? parent : panel.Get();
    if (!under) return nullptr;
    hand->HostTransform().SetParent(&under->HostTransform(), false);
    // As the last sibling the hand is drawn over the parent's other children.
    hand->HostTransform().SetAsLastSibling();
    // Anchored at the origin of the parent's space (its pivot, or a root canvas's bottom-left
    // corner): the hand's local position is then a point of that space.
    const engine::Rect area = under->LocalRect();
    // The lower limit of 1 avoids dividing by zero when the parent has no size.
    const glm::vec2 size = glm::max(area.Size(), glm::vec2(1.0f));
    // Finds the fraction of the area at which local (0, 0) lies. An area from (-200, -100) with
    // size (400, 200) gives (0.5, 0.5); one starting at (0, 0) gives (0, 0).
    hand->anchorMin = hand->anchorMax = -area.min / size;
    hand->anchoredPosition = glm::vec2{0.0f};
    hand->HostTransform().LocalScale(glm::vec3{1.0f});
    return under;
}

// Goes through screen coordinates, so interface elements and world objects end up in the same
// space.
glm::vec3 HelperManager::PlaceOf(engine::Transform& target, const engine::RectTransform& parent) {
    glm::vec2 screen;
    if (auto* rect = target.Owner().GetComponent<engine::RectTransform>()) {
        // Transforming the local origin, with 1 as the third coordinate so that translation
        // applies, gives the pivot's place on screen.
        screen = rect->LocalToScreen() * glm::vec3{0.0f, 0.0f, 1.0f};
    } else if (engine::Camera* camera = engine::Camera::Main()) {
        // Point at what the child sees: the middle of the picture, not its pivot (the boy's is at his feet).
        const auto* picture = target.Owner().GetComponent<engine::SpriteRenderer>();
        screen = glm::vec2(camera->WorldToScreenPoint(picture ? picture->Bounds().center : target.Position()));
    } else {
        engine::Log::Warning("helper", "no main camera to place the helper hand by '" + target.Owner().Name() + "'");
        screen = glm::vec2{0.0f};
    }
    return glm::vec3{parent.ScreenToLocal(screen), 0.0f};
}

void HelperManager::ShowHelper(engine::Transform& start, engine::Transform& end, engine::RectTransform* parent) {
    engine::RectTransform* under = Prepare(parent);
    if (!under) return;
    SetTapping(false);
    engine::Transform& hand = helperTransform->HostTransform();
    const glm::vec3 from = PlaceOf(start, *under);
    const glm::vec3 to = PlaceOf(end, *under);
    // The hand must stand at the start before the tween is made, since the move runs from there to
    // the end point and jumps back on each loop.
    hand.LocalPosition(from);
    move_ = engine::Tween::LocalMove(hand, to, MOVE_SECONDS).SetLoops(-1, engine::LoopType::Restart);
}

void HelperManager::ShowHelper(engine::Transform& start, engine::RectTransform* parent) {
    engine::RectTransform* under = Prepare(parent);
    if (!under) return;
    helperTransform->HostTransform().LocalPosition(PlaceOf(start, *under));
    SetTapping(true);
}
