/*
 * Keeps a value within its range and mirrors it in the anchors of the fill and the handle. Pointer
 * input is turned into a 0 to 1 position along the track, then passes through NormalizedValue and
 * Value to Set, which cleans it, updates the anchors and raises the event.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::OnCreate() {
    Selectable::OnCreate();
    value_ = Clean(value_);
    UpdateVisuals();
}

// Repeated each frame so that direct changes to the public range, direction or rectangles show up.
void Slider::OnLateUpdate() { UpdateVisuals(); }

float Slider::Clean(float value) const {
    // std::clamp needs ordered bounds, while minValue may be the larger one.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    value = std::clamp(value, lo, hi);
    if (wholeNumbers) value = std::round(value);
    return value;
}

void Slider::Set(float value, bool notify) {
    const float clean = Clean(value);
    // Compared after cleaning: with whole numbers, moving from 2.2 to 2.4 stays at 2 and raises
    // nothing.
    if (clean == value_) return;
    value_ = clean;
    UpdateVisuals();
    if (notify) onValueChanged.Raise(value_);
}

void Slider::Value(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    // Works for a reversed range as well: from 10 to 0, a value of 7.5 gives 0.25.
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::NormalizedValue(float value) { Value(minValue + (maxValue - minValue) * value); }

void Slider::UpdateVisuals() {
    const float n = NormalizedValue();
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = (direction == Direction::LeftToRight || direction == Direction::RightToLeft) ? 0 : 1;
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin = {0.0f, 0.0f};
        fill->anchorMax = {1.0f, 1.0f};
        // A reversed fill grows from the far end: n = 0.3 spans anchors 0.7 to 1.
        if (reversed) fill->anchorMin[axis] = 1.0f - n;
        else fill->anchorMax[axis] = n;
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->anchorMin = {0.0f, 0.0f};
        handle->anchorMax = {1.0f, 1.0f};
        // Equal anchors pin the handle to one point along the axis, while it still stretches
        // across the other.
        handle->anchorMin[axis] = handle->anchorMax[axis] = reversed ? 1.0f - n : n;
    }
}

void Slider::SetFromScreen(glm::vec2 screen) {
    // The track is the area the handle (or the fill) slides in.
    const RectTransform* moving = handleRect ? handleRect.Get() : fillRect.Get();
    // The moving part's parent serves as the track; without one, the slider's own rectangle does.
    const Transform* trackTransform = moving && moving->HostTransform().Parent() ? moving->HostTransform().Parent() : &HostTransform();
    const RectTransform* track = trackTransform->Owner().GetComponent<RectTransform>();
    if (!track) return;
    const glm::vec2 local = track->ScreenToLocal(screen);
    const Rect r = track->LocalRect();
    const int axis = (direction == Direction::LeftToRight || direction == Direction::RightToLeft) ? 0 : 1;
    const float length = r.Size()[axis];
    if (length <= 0.0f) return;
    float n = std::clamp((local[axis] - r.min[axis]) / length, 0.0f, 1.0f);
    // Pressing 0.2 from the left of a RightToLeft track means 0.8.
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1.0f - n;
    NormalizedValue(n);
}

void Slider::OnPointerDown(const PointerEventData& data) {
    // The base call records the press; the value then jumps to the pressed point without waiting
    // for a drag.
    Selectable::OnPointerDown(data);
    if (IsInteractable()) SetFromScreen(data.position);
}

void Slider::OnBeginDrag(const PointerEventData& data) {
    if (IsInteractable()) SetFromScreen(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
    if (IsInteractable()) SetFromScreen(data.position);
}

}  // namespace engine
