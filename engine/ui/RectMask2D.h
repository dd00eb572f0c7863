#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Clips the drawing (and touches) of everything below this element to its rectangle
/// (its on-screen bounding box). Scroll views put one on their viewport.
class RectMask2D : public Component {};

}  // namespace engine
