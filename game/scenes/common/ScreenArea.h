#pragma once
#include <glm/vec2.hpp>

#include "game/foundation/InputHelper.h"

/// Screen areas of the activity scenes' targets.
namespace ScreenArea {

/// The point lies in the rectangle, edges included. The rectangle's y is its top edge, so the
/// area runs from y - height up to y: the box an object is seen in, not the strip above it.
inline bool Contains(const SelectionRect& area, glm::vec2 point) {
    return point.x >= area.x && point.x <= area.x + area.width && point.y <= area.y && point.y >= area.y - area.height;
}

}  // namespace ScreenArea
