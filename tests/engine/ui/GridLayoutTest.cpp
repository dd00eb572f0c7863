/*
 * Checks how GridLayoutGroup counts its columns and rows and where it puts its children. Each case
 * makes one child more than it counts, switches one off, steps the UI and compares the centres of
 * the first and last active cells. Screen y grows upwards, so the first row has the larger y.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/GridLayoutGroup.h"

namespace {

// Cells of 100 with 10 between, in a 1000 x 600 rectangle at the canvas centre (640, 360).
struct GridCase {
    const char* name;
    engine::GridLayoutGroup::Constraint constraint;
    int count;
    int children;
    // Columns first, then rows.
    glm::ivec2 grid;
    glm::vec2 firstCentre, lastCentre;  // screen pixels
};

class GridLayout : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridLayout, PlacesTheActiveChildrenRowByRowInACentredBlock) {
    const GridCase& c = GetParam();
    test::UiTestScene ui;
    engine::RectTransform& area = ui.Element(*ui.canvasObject, "Area", {0.5f, 0.5f}, {1000, 600}, {0, 0}, false);
    std::vector<engine::RectTransform*> cells;
    // Made 5 x 5, so the width of 100 checked at the end can only come from the grid.
    for (int i = 0; i < c.children + 1; ++i) cells.push_back(&ui.Element(area.Host(), "Cell", {0, 0}, {5, 5}));
    // A switched-off child takes no cell.
    cells[1]->Host().SetActive(false);
    // Leaves only the active children in the list, so that front and back are the first and last
    // cells laid out.
    cells.erase(cells.begin() + 1);
    engine::GridLayoutGroup& grid = area.Host().AddComponent<engine::GridLayoutGroup>([&](engine::GridLayoutGroup& g) {
        g.cellSize = {100, 100};
        g.spacing = {10, 10};
        g.constraint = c.constraint;
        g.constraintCount = c.count;
    });
    ui.Step();
    EXPECT_EQ(grid.GridFor(c.children), c.grid);
    const glm::vec2 first = cells.front()->ScreenRect().Center();
    const glm::vec2 last = cells.back()->ScreenRect().Center();
    EXPECT_NEAR(first.x, c.firstCentre.x, 1e-3f);
    EXPECT_NEAR(first.y, c.firstCentre.y, 1e-3f);
    EXPECT_NEAR(last.x, c.lastCentre.x, 1e-3f);
    EXPECT_NEAR(last.y, c.lastCentre.y, 1e-3f);
    EXPECT_NEAR(cells.front()->ScreenRect().Size().x, 100.0f, 1e-3f);
}

// Six in three columns: the 320 x 210 block centred on (640, 360) has its top-left corner at (480,
// 465), so the first centre is (530, 415). The last is two steps of 110 right and one down, (750,
// 305). Seven in two rows need 7 / 2 rounded up, 4 columns.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridLayout,
    ::testing::Values(
        // 3 columns, 2 rows: a block 320 x 210.
        GridCase{"SixInThreeColumns", engine::GridLayoutGroup::Constraint::FixedColumnCount, 3, 6, {3, 2}, {530, 415}, {750, 305}},
        // 2 rows of 4 (the last row short of one): a block 430 x 210.
        GridCase{"SevenInTwoRows", engine::GridLayoutGroup::Constraint::FixedRowCount, 2, 7, {4, 2}, {475, 415}, {695, 305}},
        GridCase{"OneRowOfFour", engine::GridLayoutGroup::Constraint::FixedRowCount, 1, 4, {4, 1}, {475, 360}, {805, 360}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
