/*
 * Scrolls a content rectangle inside a viewport by changing its anchoredPosition. Drag events
 * place the content relative to where the press began; once the drag ends, OnLateUpdate moves it
 * by spring, glide or clamp and raises onValueChanged. Both rely on Measure, which brings the two
 * rectangles into the viewport's space, and on Overshoot, which turns the result into a
 * correction. During a drag OnLateUpdate only estimates velocity_ from previousContent_, so that
 * field has to be refreshed after every move it handles.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Dragging past an end moves the content less and less, like pulling a rubber band.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // The size of the result grows with the overshoot but stays below viewSize, and its sign
    // follows overStretching.
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// Critically damped spring step: velocity carries over between calls, so the caller must keep it
// per axis.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float result = target + (change + temp) * e;
    // True when the step reached or crossed the target from the side it started on; stopping there
    // prevents oscillation.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

struct Layout {
    Rect view;
    Rect content;
};

}  // namespace

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport.Get()) return v;
    return Host().GetComponent<RectTransform>();
}

// Returns false when either rectangle is absent or the viewport's transform cannot be inverted;
// out is then not fully set, so callers must not read it.
static bool Measure(const ScrollRect& scroll, const RectTransform* content, Layout& out) {
    const RectTransform* view = scroll.Viewport();
    if (!content || !view) return false;
    out.view = view->LocalRect();
    // Content corners in the viewport's space.
    // A view shrunk to nothing (a panel opening from scale 0, a canvas not laid out yet) has no
    // inside to measure in.
    const glm::mat3 viewToScreen = view->LocalToScreen();
    if (std::abs(glm::determinant(viewToScreen)) < 1e-12f) return false;
    const glm::mat3 toView = glm::inverse(viewToScreen) * content->LocalToScreen();
    const Rect local = content->LocalRect();
    Rect r{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
    // All four corners are needed because a turned content has its extremes at any of them; r
    // becomes their bounding box.
    for (glm::vec2 c : {local.min, local.max, glm::vec2(local.min.x, local.max.y), glm::vec2(local.max.x, local.min.y)}) {
        const glm::vec2 p = Apply2D(toView, c);
        r.min = glm::min(r.min, p);
        r.max = glm::max(r.max, p);
    }
    // Content smaller than the view behaves as if it were as large, grown around its pivot.
    for (int a = 0; a < 2; ++a) {
        // With a view 100 high, content 60 high and pivot 1, the missing 40 all goes below and the
        // top edge stays put.
        const float missing = out.view.Size()[a] - r.Size()[a];
        if (missing > 0.0f) {
            r.min[a] -= missing * content->pivot[a];
            r.max[a] += missing * (1.0f - content->pivot[a]);
        }
    }
    out.content = r;
    return true;
}

glm::vec2 ScrollRect::ContentPosition() const {
    const RectTransform* c = content.Get();
    return c ? c->anchoredPosition : glm::vec2(0.0f);
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    // A locked axis keeps its present value, so callers may pass a full vector without checking
    // the flags.
    if (!horizontal) position.x = c->anchoredPosition.x;
    if (!vertical) position.y = c->anchoredPosition.y;
    c->anchoredPosition = position;
}

glm::vec2 ScrollRect::Overshoot(glm::vec2 position) const {
    Layout l;
    if (!Measure(*this, content.Get(), l)) return glm::vec2(0.0f);
    // The layout is measured at the current position, so a proposed one is tested by shifting the
    // edges without moving the content.
    const glm::vec2 shift = position - ContentPosition();
    glm::vec2 offset{0.0f};
    for (int a = 0; a < 2; ++a) {
        if (a == 0 ? !horizontal : !vertical) continue;
        const float lo = l.content.min[a] + shift[a], hi = l.content.max[a] + shift[a];
        // For a view of 0 to 100, content at 10 to 210 gives minOffset -10, and content at -150 to
        // 50 gives maxOffset 50. Adding the offset to the position closes the gap; the small
        // tolerance ignores rounding noise.
        const float minOffset = l.view.min[a] - lo, maxOffset = l.view.max[a] - hi;
        if (minOffset < -0.001f) offset[a] = minOffset;
        else if (maxOffset > 0.001f) offset[a] = maxOffset;
    }
    return offset;
}

glm::vec2 ScrollRect::NormalizedPosition() const {
    Layout l;
    if (!Measure(*this, content.Get(), l)) return glm::vec2(0.0f);
    glm::vec2 n{0.0f};
    for (int a = 0; a < 2; ++a) {
        const float range = l.content.Size()[a] - l.view.Size()[a];
        // With nearly equal sizes the division would blow up, so the answer is just one end or the
        // other.
        if (std::abs(range) < 0.01f) n[a] = l.view.min[a] > l.content.min[a] ? 1.0f : 0.0f;
        else n[a] = (l.view.min[a] - l.content.min[a]) / range;
    }
    return n;
}

void ScrollRect::NormalizedPosition(glm::vec2 value) {
    Layout l;
    if (!Measure(*this, content.Get(), l)) return;
    glm::vec2 position = ContentPosition();
    for (int a = 0; a < 2; ++a) {
        const float range = l.content.Size()[a] - l.view.Size()[a];
        // Inverse of the getter: value 0.25 with range 200 and view minimum 0 puts the content's
        // minimum at -50.
        const float wantedMin = l.view.min[a] - value[a] * range;
        position[a] += wantedMin - l.content.min[a];
    }
    SetContentPosition(position);
    // Keeps a jump made during a drag out of the next velocity estimate.
    previousContent_ = ContentPosition();
}

void ScrollRect::HorizontalNormalizedPosition(float value) { NormalizedPosition({value, VerticalNormalizedPosition()}); }
void ScrollRect::VerticalNormalizedPosition(float value) { NormalizedPosition({HorizontalNormalizedPosition(), value}); }

// Converts a point, not a difference: the drag methods subtract two results, which cancels the
// viewport's origin.
glm::vec2 ScrollRect::ScreenDeltaToCanvas(glm::vec2 screen) const {
    const RectTransform* view = Viewport();
    return view ? view->ScreenToLocal(screen) : screen;
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    if (!IsActiveAndEnabled() || !content) return;
    dragging_ = true;
    velocity_ = glm::vec2(0.0f);
    // Starting from the press position includes the distance moved before the drag was recognised;
    // the OnDrag call below applies it at once.
    dragStartPointer_ = ScreenDeltaToCanvas(data.pressPosition);
    dragStartContent_ = ContentPosition();
    onBeginDrag.Raise(data);
    OnDrag(data);
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    if (!dragging_) return;
    // Computed from the drag's start and not from the last event, so limiting the position never
    // builds up drift.
    glm::vec2 position = dragStartContent_ + (ScreenDeltaToCanvas(data.position) - dragStartPointer_);
    const glm::vec2 offset = Overshoot(position);
    if (movementType == MovementType::Clamped) position += offset;
    else if (movementType == MovementType::Elastic) {
        // position + offset is the end of the range, and the rubber band lets the content go a
        // little beyond it: 50 past the end of a 100 wide view shows as about 21.6.
        Layout l;
        if (Measure(*this, content.Get(), l))
            for (int a = 0; a < 2; ++a)
                if (offset[a] != 0.0f) position[a] = position[a] + offset[a] - RubberDelta(offset[a], l.view.Size()[a]);
    }
    SetContentPosition(position);
    onDrag.Raise(data);
}

void ScrollRect::OnEndDrag(const PointerEventData& data) {
    if (!dragging_) return;
    dragging_ = false;
    onEndDrag.Raise(data);
}

void ScrollRect::OnStart() {
    RectTransform* view = Viewport();
    // A mask is added only to a separate viewport that has none yet.
    if (clip && view && view != Host().GetComponent<RectTransform>() && !view->Host().GetComponent<RectMask2D>())
        view->Host().AddComponent<RectMask2D>();
    lastNotified_ = NormalizedPosition();
    previousContent_ = ContentPosition();
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = glm::vec2(0.0f);
}

void ScrollRect::OnLateUpdate() {
    if (!content) return;
    const float dt = static_cast<float>(GetRuntime().GetTime().DeltaTime());
    // Dividing by a zero dt below would spoil the velocity.
    if (dt <= 0.0f) return;
    glm::vec2 position = ContentPosition();
    if (!dragging_) {
        const glm::vec2 offset = Overshoot(position);
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && offset[a] != 0.0f) {
                float v = velocity_[a];
                // The spring starts with the release velocity, so letting go past an end causes no
                // jolt.
                position[a] = SmoothDamp(position[a], position[a] + offset[a], v, elasticity, dt);
                velocity_[a] = std::abs(v) < 1.0f ? 0.0f : v;
            } else if (inertia) {
                // Raising to dt makes gliding independent of frame rate: two half-second steps
                // slow it as much as one full second.
                velocity_[a] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[a]) < 1.0f) velocity_[a] = 0.0f;
                position[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            // Checked again after the glide step, which may have crossed an end; the velocity on
            // that axis stops there.
            const glm::vec2 back = Overshoot(position);
            position += back;
            for (int a = 0; a < 2; ++a)
                if (back[a] != 0.0f) velocity_[a] = 0.0f;
        }
        SetContentPosition(position);
    } else if (inertia) {
        // The release velocity: the drag's recent speed, smoothed over a few frames.
        const glm::vec2 frameVelocity = (position - previousContent_) / dt;
        // A 0.02 s frame contributes a fifth of the new speed; the cap keeps frames longer than
        // 0.1 s from extrapolating.
        velocity_ = glm::mix(velocity_, frameVelocity, std::min(1.0f, dt * 10.0f));
    }
    // Read back from the content, since a locked axis may have refused the move.
    previousContent_ = ContentPosition();
    if (!horizontal) velocity_.x = 0.0f;
    if (!vertical) velocity_.y = 0.0f;

    const glm::vec2 normalized = NormalizedPosition();
    // lastNotified_ changes only when the event is raised, so very slow movement adds up until it
    // is reported.
    if (glm::any(glm::greaterThan(glm::abs(normalized - lastNotified_), glm::vec2(1e-5f)))) {
        lastNotified_ = normalized;
        onValueChanged.Raise(normalized);
    }
}

}  // namespace engine
