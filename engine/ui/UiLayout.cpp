/*
 * Computes where an interface element lies by composing one frame per level of the hierarchy.
 * FrameOf recurses to the topmost parent, starts there from ScreenFrame and applies ChildFrame on
 * the way back down. A root canvas discards the frame from above and starts anew in its own units.
 */
#include "engine/ui/UiLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

glm::mat3 TransformPart(const Transform& t) {
    const glm::vec3 p = t.LocalPosition();
    const glm::vec3 s = t.LocalScale();
    glm::mat3 m = Translate2D({p.x, p.y});
    const glm::quat q = t.LocalRotation();
    if (q.x != 0.0f || q.y != 0.0f || q.z != 0.0f) {
        // Only the turn about z matters on a flat interface.
        const glm::vec3 x = q * glm::vec3(1.0f, 0.0f, 0.0f);
        m = m * Rotate2D(glm::degrees(std::atan2(x.y, x.x)));
    }
    return m * Scale2D({s.x, s.y});
}

}  // namespace

UiFrame ScreenFrame() {
    glm::vec2 screen{1280.0f, 720.0f};
    if (const Runtime* runtime = Runtime::TryCurrent()) screen = glm::vec2(runtime->ScreenSize());
    return {glm::mat3(1.0f), {{0.0f, 0.0f}, screen}, 1.0f};
}

UiFrame ChildFrame(const UiFrame& parent, const GameObject& object) {
    if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) {
        const float k = canvas->ScaleFactor();
        return {Scale2D({k, k}), {{0.0f, 0.0f}, canvas->Size()}, k};
    }
    UiFrame frame;
    frame.scaleFactor = parent.scaleFactor;
    if (const RectTransform* r = object.GetComponent<RectTransform>()) {
        const glm::vec2 psize = parent.rect.Size();
        const glm::vec2 a0 = parent.rect.min + r->anchorMin * psize;
        const glm::vec2 a1 = parent.rect.min + r->anchorMax * psize;
        // With a parent rect from (0, 0) to (100, 50), anchors 0 and 1, sizeDelta (-20, -10) and
        // pivot 0.5, size is (80, 40), the pivot sits at (50, 25) plus anchoredPosition, and the
        // rect runs from (-40, -20) to (40, 20).
        const glm::vec2 size = (a1 - a0) + r->sizeDelta;
        const glm::vec2 pivotAt = a0 + (a1 - a0) * r->pivot + r->anchoredPosition;
        frame.rect = {-r->pivot * size, (glm::vec2(1.0f) - r->pivot) * size};
        frame.toScreen = parent.toScreen * Translate2D(pivotAt) * TransformPart(object.transform);
    } else {
        // Without a RectTransform the parent's rect passes through, so anchors further down still
        // measure against it.
        frame.rect = parent.rect;
        frame.toScreen = parent.toScreen * TransformPart(object.transform);
    }
    return frame;
}

UiFrame FrameOf(const GameObject& object) {
    const Transform* parent = object.transform.Parent();
    return ChildFrame(parent ? FrameOf(parent->Owner()) : ScreenFrame(), object);
}

}  // namespace engine
