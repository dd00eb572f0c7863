/*
 * Walks each canvas's objects from the top down, carrying the parent's frame along, and gathers
 * the screen boxes of interactable widgets. Parents are added before their children, which keeps
 * the drawing order.
 */
#include "engine/ui/InteractableWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

Rect ScreenRect(const UiFrame& frame) {
    const Rect& local = frame.rect;
    // Starts inside out, so the first corner sets both ends. All four corners are needed because a
    // turned element's extremes can be at any of them.
    Rect box{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
    for (glm::vec2 c : {local.min, local.max, glm::vec2(local.min.x, local.max.y), glm::vec2(local.max.x, local.min.y)}) {
        const glm::vec2 p = Apply2D(frame.toScreen, c);
        box.min = glm::min(box.min, p);
        box.max = glm::max(box.max, p);
    }
    return box;
}

void Collect(const GameObject& object, const UiFrame& parent, std::vector<Rect>& out) {
    if (!object.ActiveSelf()) return;
    const glm::vec3 scale = object.transform.LocalScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return;
    // Returning here, as for inactive or zero-scaled objects, skips the children as well.
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>())
        if (group->Enabled() && !group->blocksRaycasts) return;
    const UiFrame frame = ChildFrame(parent, object);
    // Each interactable Selectable adds a box, so two on one object give the same box twice.
    for (const Selectable* s : object.GetComponents<Selectable>())
        if (s->IsInteractable()) out.push_back(ScreenRect(frame));
    for (const Transform* child : object.transform.Children()) Collect(child->Owner(), frame, out);
}

}  // namespace

std::vector<Rect> InteractableWidgetRects(const UiSystem& ui) {
    std::vector<Rect> rects;
    const UiFrame screen = ScreenFrame();
    for (const Canvas* canvas : ui.Canvases()) Collect(canvas->Host(), screen, rects);
    return rects;
}

}  // namespace engine
