/*
 * Sets up anchors and answers questions about where an element is. The setters only write fields;
 * the queries ask UiLayout for a frame, which pairs the rectangle in the element's own space with
 * its transform to the screen.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <glm/matrix.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"

namespace engine {

void RectTransform::Stretch() { StretchWithMargins(0.0f, 0.0f, 0.0f, 0.0f); }

void RectTransform::Place(glm::vec2 anchorAndPivot, glm::vec2 size, glm::vec2 offset) {
    anchorMin = anchorMax = pivot = anchorAndPivot;
    sizeDelta = size;
    anchoredPosition = offset;
}

// The offset depends on the current pivot, so set the pivot first. In a parent 200 wide, margins
// of 10 left and 30 right with pivot 0.5 give sizeDelta -40 and position -10: the element spans 10
// to 170.
void RectTransform::StretchWithMargins(float left, float bottom, float right, float top) {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    sizeDelta = {-(left + right), -(bottom + top)};
    anchoredPosition = {left - (left + right) * pivot.x, bottom - (bottom + top) * pivot.y};
}

Rect RectTransform::LocalRect() const { return FrameOf(Host()).rect; }

glm::mat3 RectTransform::LocalToScreen() const { return FrameOf(Host()).toScreen; }

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 screen) const { return Apply2D(glm::inverse(LocalToScreen()), screen); }

std::array<glm::vec2, 4> RectTransform::ScreenCorners() const {
    const UiFrame f = FrameOf(Host());
    return {Apply2D(f.toScreen, f.rect.min), Apply2D(f.toScreen, {f.rect.min.x, f.rect.max.y}),
            Apply2D(f.toScreen, f.rect.max), Apply2D(f.toScreen, {f.rect.max.x, f.rect.min.y})};
}

Rect RectTransform::ScreenRect() const {
    const auto c = ScreenCorners();
    Rect r{c[0], c[0]};
    for (glm::vec2 p : c) {
        r.min = glm::min(r.min, p);
        r.max = glm::max(r.max, p);
    }
    return r;
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen, float margin) const {
    const UiFrame f = FrameOf(Host());
    // The point is brought into the element's own space, so a turned element is tested by its true
    // shape and not its screen box.
    return f.rect.Expanded(margin).Contains(Apply2D(glm::inverse(f.toScreen), screen));
}

Canvas* RectTransform::GetCanvas() const { return Host().GetComponentInParent<Canvas>(); }

Rect RectTransform::ParentRect() const {
    const Transform* parent = HostTransform().Parent();
    return (parent ? FrameOf(parent->Owner()) : ScreenFrame()).rect;
}

glm::mat3 RectTransform::LocalToParent() const {
    const Transform* parent = HostTransform().Parent();
    const UiFrame p = parent ? FrameOf(parent->Owner()) : ScreenFrame();
    // The inverse undoes the parent's step to the screen, leaving just the child's placement
    // within it.
    return glm::inverse(p.toScreen) * ChildFrame(p, Host()).toScreen;
}

}  // namespace engine
