#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {

/// Lays out the active child elements of its rectangle in a grid of equal cells, in hierarchy
/// order, a row at a time from the top left, the whole block centred in the rectangle. The
/// constraint fixes how many columns (or rows) the grid has; the other count follows from the
/// number of children. Laid out after every frame's update, before drawing, and by Layout().
class GridLayoutGroup : public Component {
public:
    enum class Constraint { FixedColumnCount, FixedRowCount };

    /// Canvas units.
    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f, 0.0f};
    Constraint constraint = Constraint::FixedColumnCount;
    /// Columns (or rows) of the grid; below 1 counts as 1.
    int constraintCount = 2;

    /// Columns and rows that `children` active children take.
    glm::ivec2 GridFor(int children) const;
    /// Width and height of a block of that many columns and rows, canvas units.
    glm::vec2 BlockSize(glm::ivec2 grid) const;
    /// Places the active children now.
    void Layout();

protected:
    void OnLateUpdate() override { Layout(); }
};

}  // namespace engine
