#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class RectTransform;

/// A scroll view: `content` (larger than the viewport) is dragged inside `viewport` (this
/// element when unset), which clips it. After release it glides on with the release velocity,
/// slowing by `decelerationRate` per second, and (Elastic) springs back inside the bounds.
/// Normalised positions: 0 shows the left/bottom end of the content, 1 the right/top end.
class ScrollRect : public Component, public PointerHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Seconds the content takes to spring back (about) when dragged past its ends.
    float elasticity = 0.1f;
    bool inertia = true;
    /// Fraction of the velocity left after one second of gliding.
    float decelerationRate = 0.135f;
    /// Clips the content to the viewport while drawing.
    bool clip = true;

    /// Raised with the normalised position whenever the content moved.
    Event<glm::vec2> onValueChanged;
    Event<const PointerEventData&> onBeginDrag;
    Event<const PointerEventData&> onDrag;
    Event<const PointerEventData&> onEndDrag;

    /// Canvas units per second.
    glm::vec2 Velocity() const { return velocity_; }
    void Velocity(glm::vec2 value) { velocity_ = value; }
    void StopMovement() { velocity_ = glm::vec2(0.0f); }
    bool IsDragging() const { return dragging_; }

    glm::vec2 NormalizedPosition() const;
    void NormalizedPosition(glm::vec2 value);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void HorizontalNormalizedPosition(float value);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void VerticalNormalizedPosition(float value);

    RectTransform* Viewport() const;

    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

protected:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    /// How far the content lies outside the viewport on each axis (0 inside), canvas units.
    glm::vec2 Overshoot(glm::vec2 contentPosition) const;
    glm::vec2 ContentPosition() const;
    void SetContentPosition(glm::vec2 position);
    glm::vec2 ScreenDeltaToCanvas(glm::vec2 delta) const;

    glm::vec2 velocity_{0.0f};
    glm::vec2 dragStartContent_{0.0f};
    glm::vec2 dragStartPointer_{0.0f};
    glm::vec2 previousContent_{0.0f};
    glm::vec2 lastNotified_{-1.0f};
    bool dragging_ = false;
};

}  // namespace engine
