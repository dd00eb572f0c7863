/*
 * Derives the canvas scale and area from the runtime's current screen size on each call, so
 * nothing here needs refreshing after a resize.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

glm::vec2 Canvas::ScreenSize() const { return glm::vec2(GetRuntime().ScreenSize()); }

float Canvas::ScaleFactorFor(glm::vec2 screen) const {
    // A reference side of zero or less cannot be divided by below, so it falls back to the
    // constant factor.
    if (scaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f)
        return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    if (screenMatchMode == ScreenMatchMode::Expand)
        return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
    // Blend in log space so that doubling one side and halving the other cancels out.
    const float w = std::log2(screen.x / referenceResolution.x);
    const float h = std::log2(screen.y / referenceResolution.y);
    // A 2560x720 screen against 1280x720 gives w = 1 and h = 0; a match of 0.5 yields 2^0.5, about
    // 1.41.
    return std::exp2(w + (h - w) * matchWidthOrHeight);
}

float Canvas::ScaleFactor() const { return ScaleFactorFor(ScreenSize()); }

glm::vec2 Canvas::Size() const { return ScreenSize() / ScaleFactor(); }

bool Canvas::IsRootCanvas() const {
    for (const Transform* t = HostTransform().Parent(); t; t = t->Parent())
        if (t->Owner().GetComponent<Canvas>()) return false;
    return true;
}

}  // namespace engine
