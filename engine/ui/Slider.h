#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

/// A value between minValue and maxValue set by dragging the handle or pressing the track.
/// The fill rectangle's anchors and the handle's anchors follow the value.
class Slider : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    /// Stretched from the start of its parent to the value.
    Ref<RectTransform> fillRect;
    /// Anchored at the value inside its parent (the handle area).
    Ref<RectTransform> handleRect;
    /// Raised with the new value whenever it changes.
    Event<float> onValueChanged;

    float Value() const { return value_; }
    /// Clamped and (with wholeNumbers) rounded; raises onValueChanged when it changed.
    void Value(float value);
    void SetValueWithoutNotify(float value);
    /// 0..1 along the slider.
    float NormalizedValue() const;
    void NormalizedValue(float value);

    bool HandlesPress() const override { return true; }
    bool HandlesDrag() const override { return true; }
    bool DragsAtOnce() const override { return true; }
    void OnPointerDown(const PointerEventData& data) override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    float Clean(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void SetFromScreen(glm::vec2 screen);

    float value_ = 0.0f;
};

}  // namespace engine
