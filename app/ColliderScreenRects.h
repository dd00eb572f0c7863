#pragma once
#include <vector>

#include "engine/core/Geometry.h"

namespace app {

/// Screen rectangles (pixels, y up) of the enabled colliders as the main camera sees them,
/// those at least partly on screen, in the order they were enabled. Empty without a camera.
/// Random play aims at these to touch the boy and the world objects.
std::vector<engine::Rect> ColliderScreenRects();

}  // namespace app
