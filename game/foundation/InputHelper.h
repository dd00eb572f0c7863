#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Geometry.h"

/// A screen rectangle as the selection helpers give it: x, y of its top-left corner (y up,
/// so y is the top edge), width and height, in pixels.
struct SelectionRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static SelectionRect From(const engine::Rect& r) { return {r.min.x, r.max.y, r.Size().x, r.Size().y}; }
};

/// Small coordinate conversions used by the scene controllers.
class InputHelper {
public:
    /// Pixels to -1..1 on both axes with the screen centre at 0 (the look direction).
    static glm::vec2 GetCoordinatesInThroughScreenPoint(glm::vec3 rawData);
    /// The screen rectangle covered by a world box, through the main camera; empty without one.
    static SelectionRect CalculateSelectionRect(const engine::Box& selectionBounds);
    /// pos lies within the box in x and y, edges included; z is ignored.
    static bool BoundsContainPos(const engine::Box& selectionBounds, glm::vec3 pos);
};
