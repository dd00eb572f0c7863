#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {

/// The root of an interface layer drawn over the world. Its area is the screen in canvas units:
/// with ScaleWithScreenSize the reference resolution is scaled to the screen, matching width
/// (0), height (1) or between them in log space (0.5); canvases draw by sorting order, then
/// hierarchy order. A canvas inside another canvas is part of that one.
class Canvas : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    /// How ScaleWithScreenSize scales: by `matchWidthOrHeight`, or so that the whole reference
    /// resolution fits the screen (the smaller of the two ratios; the canvas grows along the
    /// screen's longer side).
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    glm::vec2 referenceResolution{1280.0f, 720.0f};
    /// 0 matches width, 1 matches height.
    float matchWidthOrHeight = 0.5f;
    /// Pixels per canvas unit with ConstantPixelSize.
    float scaleFactor = 1.0f;
    int sortingOrder = 0;

    /// Screen pixels per canvas unit.
    float ScaleFactor() const;
    /// Scale factor for a screen of this size.
    float ScaleFactorFor(glm::vec2 screenPixels) const;
    /// The canvas area in canvas units (the screen divided by the scale factor).
    glm::vec2 Size() const;
    glm::vec2 ScreenSize() const;
    /// True unless another canvas is above this one in the hierarchy.
    bool IsRootCanvas() const;
};

}  // namespace engine
