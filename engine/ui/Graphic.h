#pragma once
#include <glm/mat3x3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Colored.h"
#include "engine/core/Component.h"
#include "engine/render/Painter.h"

namespace engine {

class RectTransform;

/// What a widget draws with: screen transform of its rectangle and the colour multiplier
/// inherited from canvas groups and pressed buttons above it.
struct UiDrawState {
    /// The element's own space (pivot at the origin, canvas units) to screen pixels.
    glm::mat3 transform{1.0f};
    /// The element's rectangle in its own space.
    engine::Rect rect;
    glm::vec4 tint{1.0f};
    float scaleFactor = 1.0f;  // screen pixels per canvas unit, for sharp rasters
};

/// A visible interface element (image, text) drawn into its object's rectangle (the RectTransform;
/// an object without one fills its parent's rectangle). A raycast target catches touches over it.
class Graphic : public Component, public Colored {
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;

    glm::vec4 Color() const override { return color; }
    void Color(glm::vec4 rgba) override { color = rgba; }
    /// The object's RectTransform; nullptr when it has none.
    RectTransform* GetRectTransform() const;

    /// Draws the element into its rectangle (called by the interface system in hierarchy order).
    virtual void DrawGraphic(Painter& painter, const UiDrawState& state) = 0;
};

}  // namespace engine
