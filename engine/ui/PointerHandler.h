#pragma once
#include <cstdint>
#include <glm/vec2.hpp>

namespace engine {

/// One pointer step as interface elements see it; screen pixels, y up.
struct PointerEventData {
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    /// Movement since the previous event of this press.
    glm::vec2 delta{0.0f};
    std::int64_t pointerId = 0;
};

/// Implemented by components that react to touches on their element or its children.
/// The interface system picks the element under the press (topmost raycast target), then
/// walks up its parents: the first press handler gets down/up/click, the first drag handler
/// gets the drag once the finger moved past the drag threshold (which cancels the press).
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    /// Takes presses and clicks (buttons, sliders) when true.
    virtual bool HandlesPress() const { return false; }
    /// Takes drags (scroll views, sliders) when true.
    virtual bool HandlesDrag() const { return false; }
    /// Starts the drag at the press itself, with no threshold (slider handles).
    virtual bool DragsAtOnce() const { return false; }

    virtual void OnPointerDown(const PointerEventData&) {}
    /// The held press moved in or out of the element (pressed look).
    virtual void OnPointerInside(bool /*inside*/) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    /// Released over the same element it was pressed on, without a drag.
    virtual void OnPointerClick(const PointerEventData&) {}
    /// A drag took the press over; no click will follow.
    virtual void OnPressCancelled() {}

    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace engine
