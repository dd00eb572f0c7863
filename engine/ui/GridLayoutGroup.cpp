/*
 * Places the active children that have a RectTransform in a centred block of equal cells. Layout
 * collects them afresh on each run, GridFor turns their count into columns and rows, and BlockSize
 * gives the extent from which the first cell's centre is found.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

glm::ivec2 GridLayoutGroup::GridFor(int children) const {
    const int fixed = std::max(constraintCount, 1);
    // Rounds up: 5 children with 2 fixed give (5 + 1) / 2 = 3. The minimum of 1 keeps Layout from
    // dividing by a zero grid.x.
    const int other = std::max((std::max(children, 0) + fixed - 1) / fixed, 1);
    return constraint == Constraint::FixedColumnCount ? glm::ivec2{fixed, other} : glm::ivec2{other, fixed};
}

glm::vec2 GridLayoutGroup::BlockSize(glm::ivec2 grid) const {
    const glm::vec2 cells(grid);
    return cells * cellSize + glm::max(cells - 1.0f, 0.0f) * spacing;
}

void GridLayoutGroup::Layout() {
    std::vector<RectTransform*> cells;
    for (Transform* child : HostTransform().Children())
        if (child->Owner().ActiveSelf())
            if (auto* rect = child->Owner().GetComponent<RectTransform>()) cells.push_back(rect);
    const glm::ivec2 grid = GridFor(static_cast<int>(cells.size()));
    const glm::vec2 block = BlockSize(grid);
    // From the block's top-left cell centre, relative to the rectangle's centre.
    const glm::vec2 first{(cellSize.x - block.x) * 0.5f, (block.y - cellSize.y) * 0.5f};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int column = static_cast<int>(i) % grid.x;
        const int row = static_cast<int>(i) / grid.x;
        const glm::vec2 step = cellSize + spacing;
        // y points up, so later rows take a negative step.
        cells[i]->Place({0.5f, 0.5f}, cellSize, first + glm::vec2{column * step.x, -row * step.y});
    }
}

}  // namespace engine
