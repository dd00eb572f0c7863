#pragma once
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <array>

#include "engine/core/Component.h"
#include "engine/render/Painter.h"

namespace engine {

class Canvas;

/// Where an interface element sits inside its parent's rectangle, in canvas units (the
/// reference resolution, 1280x720 by default), y up.
///
/// The element's rectangle: its anchors are points of the parent rectangle (0,0 its bottom-left,
/// 1,1 its top-right); the rectangle spans from anchorMin to anchorMax plus sizeDelta, and its
/// pivot sits at the anchors' pivot point plus anchoredPosition. The object's Transform is
/// applied on top, around the pivot: its local position adds to anchoredPosition (so move
/// tweens work on interface elements), its local scale and z rotation scale and turn the
/// element and its children.
class RectTransform : public Component {
public:
    static constexpr bool ONE_PER_OBJECT = true;

    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f};
    /// Size added to the anchors' span; with equal anchors it is the size itself.
    glm::vec2 sizeDelta{100.0f, 100.0f};

    /// Anchors to the parent's corners with no margin (fills the parent).
    void Stretch();
    /// Anchors and pivot at one point of the parent (e.g. {1,1} top-right), at this size and offset.
    void Place(glm::vec2 anchorAndPivot, glm::vec2 size, glm::vec2 offset = {0.0f, 0.0f});
    /// Anchors to the parent's corners with these margins (left, bottom, right, top).
    void StretchWithMargins(float left, float bottom, float right, float top);

    /// The rectangle in the element's own space (the pivot at the origin), canvas units.
    Rect LocalRect() const;
    glm::vec2 Size() const { return LocalRect().Size(); }
    /// Maps the element's own space to screen pixels (y up).
    glm::mat3 LocalToScreen() const;
    /// Screen pixels to the element's own space.
    glm::vec2 ScreenToLocal(glm::vec2 screen) const;
    /// Screen-space corners: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec2, 4> ScreenCorners() const;
    /// Axis-aligned box around the element on screen, pixels.
    Rect ScreenRect() const;
    /// True when the screen point falls inside the rectangle grown by `margin` canvas units.
    bool ContainsScreenPoint(glm::vec2 screen, float margin = 0.0f) const;

    /// The canvas this element belongs to (nearest on the way up); nullptr when none.
    Canvas* GetCanvas() const;
    /// The parent element's rectangle in its own space (the canvas area for the top elements).
    Rect ParentRect() const;
    /// Maps this element's space to its parent element's space.
    glm::mat3 LocalToParent() const;
};

}  // namespace engine
