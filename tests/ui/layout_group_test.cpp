// Grid and vertical layouts: where the children go.
#include <vector>

#include "engine/ui/grid_layout_group.h"
#include "engine/ui/vertical_layout_group.h"
#include "ui_fixture.h"

using engine::GridLayoutGroup;
using engine::Vec2;
using engine::GameObject;
using engine::RectTransform;
using ui_test::UiTest;

namespace {

// A child's lower-left corner relative to the group's upper-left corner, y down as rows go.
Vec2 cellOf(const RectTransform& group, const RectTransform& child) {
    // Corner 1 is the upper-left one in both rectangles. World y grows upward, so y is taken as
    // group minus child and comes out positive for a cell below the group's top.
    const auto g = group.worldCorners();
    const auto c = child.worldCorners();
    return {c[1].x - g[1].x, g[1].y - c[1].y};
}

}  // namespace

class LayoutGroupTest : public UiTest {};

TEST_F(LayoutGroupTest, GridPlacesCellsFromTheStartCorner) {
    using G = GridLayoutGroup;
    struct Case {
        const char* name;
        G::Corner corner;
        G::Axis axis;
        G::Constraint constraint;
        int count;
        std::vector<Vec2> cells;  // upper-left corner of each child, from the group's, y down
    };
    // 5 children of 100 x 50, spacing 10 x 20, padding left 5 top 7, in a 340 x 400 group.
    const Case cases[] = {
        {"rows from the upper left, as many columns as fit", G::Corner::UpperLeft, G::Axis::Horizontal,
         G::Constraint::Flexible, 0, {{5, 7}, {115, 7}, {225, 7}, {5, 77}, {115, 77}}},
        {"two columns", G::Corner::UpperLeft, G::Axis::Horizontal, G::Constraint::FixedColumnCount, 2,
         {{5, 7}, {115, 7}, {5, 77}, {115, 77}, {5, 147}}},
        {"columns first, two rows", G::Corner::UpperLeft, G::Axis::Vertical, G::Constraint::FixedRowCount, 2,
         {{5, 7}, {5, 77}, {115, 7}, {115, 77}, {225, 7}}},
        {"from the upper right", G::Corner::UpperRight, G::Axis::Horizontal, G::Constraint::FixedColumnCount, 2,
         {{115, 7}, {5, 7}, {115, 77}, {5, 77}, {115, 147}}},
        {"from the lower left", G::Corner::LowerLeft, G::Axis::Horizontal, G::Constraint::FixedColumnCount, 2,
         {{5, 147}, {115, 147}, {5, 77}, {115, 77}, {5, 7}}},
    };
    for (const auto& c : cases) {
        auto& group = rect(c.name, {0, 0}, {340, 400});
        auto& grid = group.gameObject().addComponent<GridLayoutGroup>();
        grid.setCellSize({100, 50});
        grid.setSpacing({10, 20});
        // The order is left, right, top, bottom.
        grid.setPadding({5, 0, 7, 0});
        grid.setStartCorner(c.corner);
        grid.setStartAxis(c.axis);
        // The flexible case has no count of its own and passes 1, which must not limit its
        // columns: three are expected.
        grid.setConstraint(c.constraint, c.count == 0 ? 1 : c.count);
        std::vector<RectTransform*> children;
        // The children start far away and one unit in size, so the checks pass only if the layout
        // sets both place and size.
        for (int i = 0; i < 5; ++i) children.push_back(&rect("Cell", {999, 999}, {1, 1}, &group.gameObject()));
        rect("Hidden", {0, 0}, {1, 1}, &group.gameObject()).gameObject().setActive(false);  // not laid out
        grid.layout();
        // The start corner changes the order of filling, not where the block of cells lies. Five
        // cells in two columns make three rows, so from the lower left the first cell is in the
        // bottom row, at 7 + 2 * 70 = 147, and the fifth is at the top.
        for (std::size_t i = 0; i < children.size(); ++i) {
            const Vec2 at = cellOf(group, *children[i]);
            EXPECT_NEAR(at.x, c.cells[i].x, 1e-3) << c.name << " cell " << i;
            EXPECT_NEAR(at.y, c.cells[i].y, 1e-3) << c.name << " cell " << i;
            EXPECT_EQ(children[i]->size(), (Vec2{100, 50})) << c.name;
        }
        // Removes this case's group before the next one is built in the same place.
        group.gameObject().destroy();
        engine.step();
    }
}

TEST_F(LayoutGroupTest, GridCentresItsCellsAndFitsItsSize) {
    // A pager's content: one row of pages, centred padding, width fitted to the pages.
    auto& content = rect("Content", {0, 0}, {100, 600});
    auto& grid = content.gameObject().addComponent<GridLayoutGroup>();
    grid.setCellSize({500, 400});
    grid.setSpacing({20, 0});
    grid.setConstraint(GridLayoutGroup::Constraint::FixedRowCount, 1);
    grid.setPadding({50, 50, 100, 100});
    // Fits the width only; the height keeps its 600.
    grid.setFit(true, false);
    std::vector<RectTransform*> pages;
    for (int i = 0; i < 3; ++i) pages.push_back(&rect("Page", {}, {1, 1}, &content.gameObject()));
    engine.step();  // laid out by the frame's layout pass
    // Both side paddings, three pages and the two gaps between them come to 1640, although the
    // content began 100 wide.
    EXPECT_FLOAT_EQ(content.size().x, 50 + 3 * 500 + 2 * 20 + 50);
    EXPECT_EQ(cellOf(content, *pages[2]), (Vec2{50 + 2 * 520, 100}));

    grid.setChildAlignment(engine::TextAnchor::MiddleCenter);
    grid.setPadding({});
    // Fitting has to be off before the size is set by hand, or the layout would put its own width
    // back.
    grid.setFit(false, false);
    content.setSizeDelta({1600, 600});
    grid.layout();
    // Three pages with their gaps take 1540 of the 1600, leaving 30 on each side. Upright, the 400
    // high row in 600 leaves 100 above it.
    EXPECT_EQ(cellOf(content, *pages[0]), (Vec2{(1600 - 1540) / 2.0f, 100}));
}

TEST_F(LayoutGroupTest, VerticalLayoutStacksRowsAndFitsTheListHeight) {
    auto& list = rect("Contents", {0, 0}, {600, 10});
    auto& stack = list.gameObject().addComponent<engine::VerticalLayoutGroup>();
    stack.setSpacing(4);
    stack.setPadding({10, 10, 20, 30});
    stack.setControlChildWidth(true);
    stack.setFit(false, true);
    // The middle row is lower than the others, so the third lands in the right place only if each
    // row's own height is counted.
    const float heights[] = {135, 100, 135};
    std::vector<RectTransform*> rows;
    for (float h : heights) rows.push_back(&rect("ItemWord", {0, 0}, {200, h}, &list.gameObject()));
    stack.layout();
    // The list starts 10 high and must grow to 428: the rows, the two gaps of 4, and the padding
    // of 20 above and 30 below.
    EXPECT_FLOAT_EQ(list.size().y, 20 + 135 + 4 + 100 + 4 + 135 + 30);
    EXPECT_EQ(cellOf(list, *rows[0]), (Vec2{10, 20}));
    // Each row starts one height and one gap after the row before it: 135 + 4 = 139, then 100 + 4
    // = 104.
    EXPECT_EQ(cellOf(list, *rows[1]), (Vec2{10, 20 + 139}));
    EXPECT_EQ(cellOf(list, *rows[2]), (Vec2{10, 20 + 139 + 104}));
    // The width is taken over by the layout, 600 less 10 on each side, while the row keeps its own
    // height.
    EXPECT_EQ(rows[1]->size(), (Vec2{580, 100}));
}
