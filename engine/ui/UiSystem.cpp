/*
 * Draws the interface and routes pointer events by walking the object tree under the root
 * canvases. Drawing goes parent first and later siblings on top, so the hit search goes the
 * opposite way, and the first hit is what the player sees uppermost. Both walks rebuild frames
 * from the screen down, so a raycast needs no earlier draw. In the input phase, press_ carries one
 * press from down through moves to up or cancel. Its press and drag targets are looked up at the
 * down event and may be different components.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <glm/matrix.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawnUnseen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"

namespace engine {

namespace {

// A scroll rect whose viewport is some other object leaves this one's children unclipped.
bool ClipsChildren(const GameObject& object) {
    if (const RectMask2D* mask = object.GetComponent<RectMask2D>(); mask && mask->Enabled()) return true;
    if (const ScrollRect* scroll = object.GetComponent<ScrollRect>(); scroll && scroll->Enabled() && scroll->clip)
        return scroll->Viewport() == object.GetComponent<RectTransform>();
    return false;
}

// Upright box around the four mapped corners, so a turned element gets a box larger than itself: a
// 2 by 2 square centred on the origin and turned 45 degrees gives about -1.41 to 1.41 on both
// axes. The infinite start values let the first corner set both ends.
Rect ScreenBox(const UiFrame& f) {
    Rect r{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
    for (glm::vec2 c : {f.rect.min, f.rect.max, glm::vec2(f.rect.min.x, f.rect.max.y), glm::vec2(f.rect.max.x, f.rect.min.y)}) {
        const glm::vec2 p = Apply2D(f.toScreen, c);
        r.min = glm::min(r.min, p);
        r.max = glm::max(r.max, p);
    }
    return r;
}

bool IsUnseen(const GameObject& object) {
    const DrawnUnseen* unseen = object.GetComponent<DrawnUnseen>();
    return unseen && unseen->Enabled();
}

/// Pictures and texts made so far in this run.
std::uint64_t Made(const Painter& painter) { return painter.Textures().RasterisationCount() + Text::RasterisationCount(); }

/// Drawing a subtree unseen: how many pictures and texts were made before it this frame.
struct Unseen {
    std::uint64_t madeBefore;
    // A difference of running totals: with a limit of 2 and 10 made before, this turns true once
    // the total reaches 12.
    bool Spent(const Painter& painter) const { return Made(painter) - madeBefore >= DrawnUnseen::NEW_PER_FRAME; }
};

void DrawObject(Painter& painter, const GameObject& object, const UiFrame& parent, glm::vec4 tint, const Unseen* unseen);

void DrawChildren(Painter& painter, const GameObject& object, const UiFrame& frame, glm::vec4 tint, const Unseen* unseen) {
    for (const Transform* child : object.transform.Children()) DrawObject(painter, child->Owner(), frame, tint, unseen);
}

void DrawObject(Painter& painter, const GameObject& object, const UiFrame& parent, glm::vec4 tint, const Unseen* unseen) {
    if (!object.ActiveSelf()) return;
    if (!unseen && IsUnseen(object)) {
        // Clipped to nothing: drawn as it will show, open and unfaded, but not seen.
        Painter::ClipScope nowhere(painter, Rect{});
        // The total is taken before the subtree draws, and one budget covers the whole subtree.
        // The non-null pointer also keeps the repeated call on this same object from entering this
        // branch again.
        const Unseen drawing{Made(painter)};
        DrawObject(painter, object, parent, glm::vec4(1.0f), &drawing);
        return;
    }
    // A closed panel is scaled to nothing: nothing of it or below it shows.
    const glm::vec3 scale = object.transform.LocalScale();
    if (!unseen && (scale.x == 0.0f || scale.y == 0.0f)) return;
    UiFrame frame = ChildFrame(parent, object);
    // Tint and scale are gathered from the whole component list before anything draws, because a
    // group or selectable may come after the graphic it affects. Children inherit both: a group at
    // 0.5 inside another at 0.5 shows at 0.25.
    for (const auto& c : object.Components()) {
        if (!c->Enabled() || c->IsBeingDestroyed()) continue;
        if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get())) {
            if (!unseen) tint.a *= group->alpha;
        } else if (const auto* s = dynamic_cast<const Selectable*>(c.get())) {
            const float scale = s->VisualScale();
            // The frame's origin is the pivot, so this shrinks the element about its pivot.
            if (scale != 1.0f) frame.toScreen = frame.toScreen * Scale2D({scale, scale});
            tint *= s->VisualTint();
        }
    }
    // A selectable's tint may have lowered alpha in the loop above; without this reset the next
    // test could stop an unseen subtree before it made its rasters.
    if (unseen) tint.a = 1.0f;
    // Alpha is passed down by multiplying, so nothing below could show either. A DrawnUnseen
    // object below this one is not reached.
    if (tint.a <= 0.0f) return;
    for (const auto& c : object.Components()) {
        if (!c->Enabled() || c->IsBeingDestroyed()) continue;
        // Tested before each component, so one graphic may still carry the total past the limit.
        // Leaving here skips the children too. A text that kept its raster adds nothing to the
        // count next frame, which lets the pass get further.
        if (unseen && unseen->Spent(painter)) return;
        if (auto* g = dynamic_cast<Graphic*>(c.get()))
            g->DrawGraphic(painter, UiDrawState{frame.toScreen, frame.rect, tint, frame.scaleFactor});
    }
    if (object.transform.ChildCount() == 0) return;
    // The unseen pass sets no clip of its own and stays under the empty one opened around it.
    if (ClipsChildren(object) && !unseen) {
        Painter::ClipScope clip(painter, ScreenBox(frame));
        DrawChildren(painter, object, frame, tint, unseen);
    } else {
        DrawChildren(painter, object, frame, tint, unseen);
    }
}

float HitPadding(const GameObject& object) {
    const Selectable* s = object.GetComponent<Selectable>();
    return s && s->Enabled() ? s->hitPadding : 0.0f;
}

// Topmost (last drawn) raycast target under the point, children before their parent.
Graphic* HitObject(const GameObject& object, const UiFrame& parent, glm::vec2 point) {
    if (!object.ActiveSelf() || IsUnseen(object)) return nullptr;
    // One group that lets touches through takes its whole subtree out of the search; a group
    // further down cannot bring it back. Alpha plays no part here.
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>())
        if (group->Enabled() && !group->blocksRaycasts) return nullptr;
    // The visual scale of a selectable is left out, so the touch area keeps its size while the
    // element is drawn shrunk.
    const UiFrame frame = ChildFrame(parent, object);
    const bool clips = ClipsChildren(object);
    // A point outside the clip box cannot hit the children, but the object itself is still tested
    // below.
    if (!clips || ScreenBox(frame).Contains(point)) {
        const auto& children = object.transform.Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (Graphic* hit = HitObject((*it)->Owner(), frame, point)) return hit;
    }
    // The point is brought into the element's own space, so a turned rectangle is tested exactly
    // and not by its screen box. Padding is therefore in canvas units.
    const glm::vec2 local = Apply2D(glm::inverse(frame.toScreen), point);
    const auto& components = object.Components();
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        auto* g = dynamic_cast<Graphic*>(it->get());
        if (!g || !g->Enabled() || g->IsBeingDestroyed() || !g->raycastTarget) continue;
        if (frame.rect.Expanded(HitPadding(object)).Contains(local)) return g;
    }
    return nullptr;
}

// The nearest component accepted by `want` wins, going up from `from`. For a label in a button in
// a scrolling list, the press can go to the button and the drag to the list.
template <class Want>
Component* FindHandler(GameObject* from, Want want) {
    for (Transform* t = from ? &from->transform : nullptr; t; t = t->Parent()) {
        for (const auto& c : t->Owner().Components()) {
            if (!c->IsActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && want(*h)) return c.get();
        }
        // The root canvas's own components have been tried by now; objects above it take no part.
        if (t->Owner().GetComponent<Canvas>() && t->Owner().GetComponent<Canvas>()->IsRootCanvas()) break;
    }
    return nullptr;
}

PointerHandler* AsHandler(const Ref<Component>& ref) { return dynamic_cast<PointerHandler*>(ref.Get()); }

// True on the owner's object or below it, so a release over a button's label still counts as on
// the button.
bool IsWithin(const Graphic* under, const Component* owner) {
    if (!under || !owner) return false;
    return &under->HostTransform() == &owner->HostTransform() || under->HostTransform().IsChildOf(owner->HostTransform());
}

}  // namespace

UiSystem::UiSystem(Runtime& runtime) : runtime_(runtime) {}
UiSystem::~UiSystem() = default;

UiSystem* UiSystem::Find() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->FindSystem<UiSystem>() : nullptr;
}

std::vector<Canvas*> UiSystem::Canvases() const {
    std::vector<Canvas*> found;
    for (Scene* scene : {&runtime_.GetScenes().PersistentScene(), &runtime_.GetScenes().ActiveScene()})
        for (GameObject* root : scene->RootObjects())
            for (Canvas* canvas : root->GetComponentsInChildren<Canvas>())
                if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) found.push_back(canvas);
    // Stable, so equal orders keep the order found, persistent scene first: A, B, C with orders 1,
    // 0, 1 become B, A, C.
    std::stable_sort(found.begin(), found.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return found;
}

void UiSystem::DrawLayer(Painter& painter) {
    const UiFrame screen = ScreenFrame();
    for (Canvas* canvas : Canvases()) DrawObject(painter, canvas->Host(), screen, glm::vec4(1.0f), nullptr);
}

Graphic* UiSystem::Raycast(glm::vec2 point) const {
    const std::vector<Canvas*> canvases = Canvases();
    const UiFrame screen = ScreenFrame();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (Graphic* hit = HitObject((*it)->Host(), screen, point)) return hit;
    return nullptr;
}

bool UiSystem::IsPointerOverUi(glm::vec2 screenPoint) const { return Raycast(screenPoint) != nullptr; }

bool UiSystem::PressStartedOverUi() const {
    // World input may step before us in the same phase: answer for this frame's press directly.
    if (processedFrame_ != runtime_.GetTime().FrameCount()) {
        const auto& events = runtime_.FrameEvents();
        // Newest first, so with two presses in one frame the later one decides, as it will once
        // Step has run.
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->kind == PlatformEvent::Kind::PointerDown) return IsPointerOverUi(it->position);
    }
    return lastPressOverUi_;
}

// The stored number is one ahead so that 0 can mean no click: a click in frame 0 stores 1.
bool UiSystem::ClickedThisFrame() const { return clickedFrame_ == runtime_.GetTime().FrameCount() + 1; }

void UiSystem::Step(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    for (const PlatformEvent& e : runtime_.FrameEvents()) {
        switch (e.kind) {
            case PlatformEvent::Kind::PointerDown: HandleDown(e.position); break;
            case PlatformEvent::Kind::PointerMove: HandleMove(e.position); break;
            case PlatformEvent::Kind::PointerUp: HandleUp(e.position); break;
            case PlatformEvent::Kind::Paused: CancelPress(); break;
            default: break;
        }
    }
    processedFrame_ = runtime_.GetTime().FrameCount();
}

void UiSystem::HandleDown(glm::vec2 p) {
    // A press still held is finished at its last known place, so its handlers get their closing
    // calls before press_ is overwritten.
    if (press_.active) HandleUp(press_.lastPosition);
    Graphic* hit = Raycast(p);
    press_ = PressState{};
    press_.active = true;
    press_.overUi = hit != nullptr;
    press_.pressPosition = press_.lastPosition = p;
    // Kept outside press_, which HandleUp wipes, so the answer outlasts the release until the next
    // press.
    lastPressOverUi_ = press_.overUi;
    if (!hit) return;
    press_.pressedElement = hit;
    press_.pressTarget = FindHandler(&hit->Host(), [](const PointerHandler& h) { return h.HandlesPress(); });
    press_.dragTarget = FindHandler(&hit->Host(), [](const PointerHandler& h) { return h.HandlesDrag(); });
    const PointerEventData data{p, p, {0.0f, 0.0f}, 0};
    if (PointerHandler* target = AsHandler(press_.pressTarget)) {
        target->OnPointerDown(data);
        target->OnPointerInside(true);
    }
    PointerHandler* drag = AsHandler(press_.dragTarget);
    // Such a handler skips the threshold, and as the press now counts as a drag, its release makes
    // no click.
    if (drag && drag->DragsAtOnce() && press_.dragTarget == press_.pressTarget) {
        press_.dragging = true;
        drag->OnBeginDrag(data);
    }
}

void UiSystem::HandleMove(glm::vec2 p) {
    if (!press_.active) return;
    // Built before lastPosition moves on, since the delta is measured from it: from (104, 100) to
    // (107, 100) gives (3, 0).
    const PointerEventData data{p, press_.pressPosition, p - press_.lastPosition, 0};
    press_.lastPosition = p;
    PointerHandler* drag = AsHandler(press_.dragTarget);
    PointerHandler* target = AsHandler(press_.pressTarget);
    if (press_.dragging) {
        if (drag) drag->OnDrag(data);
        return;
    }
    // Straight distance from the press point, not path length. At the default of 10, an offset of
    // (6, 8) is exactly 10 and stays a press; (6, 9) begins a drag.
    if (drag && glm::length(p - press_.pressPosition) > dragThreshold) {
        // The drag takes the press away from a different component, which then gets no pointer-up
        // or click. When both targets are the same component it keeps the press and still gets its
        // pointer-up.
        if (target && press_.pressTarget != press_.dragTarget) {
            target->OnPressCancelled();
            press_.pressTarget.Reset();
        }
        press_.dragging = true;
        drag->OnBeginDrag(data);
        return;
    }
    if (target) {
        target->OnPointerInside(IsWithin(Raycast(p), press_.pressTarget.Get()));
    }
}

void UiSystem::HandleUp(glm::vec2 p) {
    if (!press_.active) return;
    const PointerEventData data{p, press_.pressPosition, p - press_.lastPosition, 0};
    PointerHandler* drag = AsHandler(press_.dragTarget);
    if (press_.dragging && drag) drag->OnEndDrag(data);
    if (PointerHandler* target = AsHandler(press_.pressTarget)) {
        // Looked up before OnPointerUp, as that handler may change what lies under the point.
        const bool inside = IsWithin(Raycast(p), press_.pressTarget.Get());
        target->OnPointerUp(data);
        if (inside && !press_.dragging) {
            // Set before the click handler runs, so ClickedThisFrame is already true inside it.
            clickedFrame_ = runtime_.GetTime().FrameCount() + 1;
            target->OnPointerClick(data);
        }
    }
    press_ = PressState{};
}

// Ends the press with no pointer-up and no click. A running drag still gets its end, at the last
// known position with zero movement, so begin and end stay paired.
void UiSystem::CancelPress() {
    if (!press_.active) return;
    if (PointerHandler* drag = AsHandler(press_.dragTarget); drag && press_.dragging)
        drag->OnEndDrag({press_.lastPosition, press_.pressPosition, {0.0f, 0.0f}, 0});
    if (PointerHandler* target = AsHandler(press_.pressTarget)) target->OnPressCancelled();
    press_ = PressState{};
}

}  // namespace engine
