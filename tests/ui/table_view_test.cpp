// The recycling table view: content size, the first cells, reuse while
// scrolling through a long list, hidden cells past the end, and the sample list.
#include <functional>
#include <set>
#include <vector>

#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "ui/table_view_controller.h"
#include "ui_fixture.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;

namespace {

class NumberCell : public TableViewCell<int> {
public:
    int shown = -1;
    void UpdateContent(const int& row) override { shown = row; }
};

class NumberTable : public TableViewController<int> {
public:
    std::function<float(int)> height = [](int) { return 100.0f; };
    float CellHeightAtIndex(int index) override { return height(index); }
};

// A row: full width, pinned to the content's top by its top edge.
GameObject& buildRow(engine::Scene& scene, float height) {
    GameObject& row = scene.createObject("Row");
    RectTransform& r = RectTransform::of(row);
    r.setAnchors({0, 1}, {1, 1});
    r.setPivot({0.5f, 1});
    r.setSizeDelta({0, height});
    return row;
}

}  // namespace

// A 400 x 400 list view with its content at the top (content y grows as the list scrolls down).
template <class Table>
class ListFixture : public ui_test::UiTest {
protected:
    void build(engine::Template cellTemplate) {
        engine::Engine::Build batch(engine);
        GameObject& viewObject = rect("TableView", {0, 0}, {400, 400}).gameObject();
        scroll = &viewObject.addComponent<engine::ScrollRect>();
        content = &rect("Content", {0, 0}, {0, 0}, &viewObject);
        content->setAnchors({0, 1}, {1, 1});
        content->setPivot({0.5f, 1});
        content->setSizeDelta({0, 0});
        content->setAnchoredPosition({0, 0});
        scroll->setContent(content);
        scroll->setAxes(false, true);
        scroll->setMovementType(engine::ScrollRect::MovementType::Unrestricted);  // the test places the content
        table = &viewObject.addComponent<Table>();
        table->cellTemplate = cellTemplate;
        table->cellBase = engine.instantiate(cellTemplate, &content->gameObject());
    }
    void scrollTo(float y) {
        content->setAnchoredPosition({0, y});
        engine.step();
    }
    std::vector<typename Table::Cell*> shownCells() const {
        std::vector<typename Table::Cell*> shown;
        for (auto& cell : table->cells)
            if (cell->gameObject().activeSelf()) shown.push_back(cell.get());
        return shown;
    }

    engine::ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    Table* table = nullptr;
};

class TableViewTest : public ListFixture<NumberTable> {
protected:
    TableViewTest() {
        build(engine::Template("NumberRow", [](engine::Scene& s) -> GameObject& {
            GameObject& row = buildRow(s, 100);
            row.addComponent<NumberCell>();
            return row;
        }));
        engine.step();  // first frame: the template cell hides, the scroll view reports to the list
    }
    void setRows(int count) {
        table->tableData.resize(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) table->tableData[static_cast<std::size_t>(i)] = 1000 + i;
        table->UpdateContents();
    }
    // Row tops for rows of one height: -padding.top, then one row and one gap further down each.
    float rowTop(int index, float height = 100) const {
        return -table->padding.top - static_cast<float>(index) * (height + table->spacingHeight);
    }
    // Every shown cell sits at its row's place and shows that row; every row that
    // reaches into the visible region has a shown cell.
    void expectCellsCoverTheView(float height = 100) {
        SCOPED_TRACE("content at y " + std::to_string(content->anchoredPosition().y));
        std::set<int> bound;
        for (auto* cell : shownCells()) {
            auto& number = static_cast<NumberCell&>(*cell);
            ASSERT_GE(cell->DataIndex, 0);
            ASSERT_LT(cell->DataIndex, static_cast<int>(table->tableData.size()));
            EXPECT_EQ(number.shown, table->tableData[static_cast<std::size_t>(cell->DataIndex)]);
            EXPECT_NEAR(cell->Top().y, rowTop(cell->DataIndex, height), 0.01f);
            EXPECT_TRUE(bound.insert(cell->DataIndex).second) << "row " << cell->DataIndex << " shown twice";
        }
        const engine::Rect& v = table->visibleRect;
        for (int i = 0; i < static_cast<int>(table->tableData.size()); ++i) {
            const float top = rowTop(i, height), bottom = top - height;
            if (bottom < v.y && top > v.y - v.h) {
                EXPECT_TRUE(bound.count(i)) << "row " << i << " in view has no cell";
            }
        }
    }
};

TEST_F(TableViewTest, TemplateCellIsHiddenOnTheFirstFrame) {
    ASSERT_TRUE(table->cellBase);
    EXPECT_FALSE(table->cellBase->activeSelf());
}

TEST_F(TableViewTest, ContentHeightIsRowsGapsAndPadding) {
    struct Case {
        std::vector<float> heights;
        float expected;  // padding top 10, bottom 20, gap 4
    };
    const Case cases[] = {
        {{}, 30},
        {{50}, 80},
        {{50, 100, 70}, 50 + 100 + 70 + 2 * 4 + 30},
    };
    table->padding = {0, 0, 10, 20};
    for (const Case& c : cases) {
        table->height = [&c](int i) { return c.heights[static_cast<std::size_t>(i)]; };
        table->tableData.assign(c.heights.size(), 0);
        table->UpdateContentSize();
        EXPECT_FLOAT_EQ(content->size().y, c.expected) << c.heights.size() << " rows";
    }
}

TEST_F(TableViewTest, EmptyDataMakesNoCells) {
    table->padding = {0, 0, 10, 20};
    table->UpdateContents();
    engine.step();
    EXPECT_TRUE(table->cells.empty());
    EXPECT_EQ(content->gameObject().childCount(), 1u);  // only the hidden template
    EXPECT_FLOAT_EQ(content->size().y, 30);
}

TEST_F(TableViewTest, FirstCellsFillTheViewFromTheFirstRowInIt) {
    table->padding = {0, 0, 10, 10};
    setRows(50);
    // Rows start at -10, -114, -218, -322 and -426: four reach into the view's 0 .. -400.
    ASSERT_EQ(table->cells.size(), 4u);
    expectCellsCoverTheView();
    EXPECT_EQ(table->cells.front()->DataIndex, 0);

    // Built while scrolled: the walk starts at the first row with an edge in view.
    for (auto& cell : table->cells) cell->gameObject().destroy();
    table->cells.clear();
    content->setAnchoredPosition({0, 1000});  // region -1000 .. -1400
    table->UpdateContents();
    EXPECT_EQ(table->cells.front()->DataIndex, 9);  // row 9: -946 .. -1046
    expectCellsCoverTheView();
}

TEST_F(TableViewTest, TheWalkMissesARowThatSpansTheWholeRegion) {
    struct Case {
        float contentY;
        bool cellMade;
    };
    // Row 0 runs from 0 down to -1000 in a 400-high region.
    const Case cases[] = {
        {0, true},      // its top is in view
        {700, true},    // its bottom is in view
        {300, false},   // top above, bottom below: neither edge is in view
    };
    table->height = [](int i) { return i == 0 ? 1000.0f : 100.0f; };
    for (const Case& c : cases) {
        for (auto& cell : table->cells) cell->gameObject().destroy();
        table->cells.clear();
        content->setAnchoredPosition({0, c.contentY});
        setRows(5);
        EXPECT_EQ(!table->cells.empty(), c.cellMade) << "content at " << c.contentY;
    }
}

TEST_F(TableViewTest, ScrollingThroughAThousandRowsKeepsFewCells) {
    setRows(1000);
    const float end = content->size().y - 400;
    // A 400 view of 104-unit rows never needs more than six cells.
    const std::size_t bound = 6;
    for (float y = 0; y <= end; y += 37) {
        scrollTo(y);
        expectCellsCoverTheView();
        ASSERT_LE(table->cells.size(), bound);
    }
    scrollTo(end);
    expectCellsCoverTheView();
    EXPECT_EQ(shownCells().back()->DataIndex, 999);
    const std::size_t live = table->cells.size();

    for (float y = end; y >= 0; y -= 53) {
        scrollTo(y);
        expectCellsCoverTheView();
    }
    scrollTo(0);
    expectCellsCoverTheView();
    EXPECT_EQ(shownCells().front()->DataIndex, 0);
    EXPECT_EQ(table->cells.size(), live);  // scrolling up only reuses
}

TEST_F(TableViewTest, AJumpAcrossTheListRebindsInOneGo) {
    setRows(1000);
    scrollTo(content->size().y - 400);  // top to bottom in one frame
    expectCellsCoverTheView();
    scrollTo(0);
    expectCellsCoverTheView();
}

TEST_F(TableViewTest, CellsPastTheEndAreHiddenAndComeBack) {
    setRows(10);  // content 10 * 100 + 9 * 4 = 1036 high
    scrollTo(636);  // the last rows in view
    const std::size_t live = table->cells.size();
    const std::size_t shown = shownCells().size();
    std::vector<engine::Handle<TableViewCell<int>>> before(table->cells.begin(), table->cells.end());

    scrollTo(636 + 500);  // pulled past the end
    EXPECT_EQ(table->cells.size(), live);
    EXPECT_TRUE(shownCells().empty());
    engine.step();  // a destroy would have happened by now
    for (auto& cell : before) ASSERT_TRUE(cell) << "a cell was destroyed";
    for (auto& cell : table->cells)
        if (!cell->gameObject().activeSelf()) {
            EXPECT_GE(cell->DataIndex, 10);
        }

    scrollTo(636);
    EXPECT_EQ(table->cells.size(), live);
    EXPECT_EQ(shownCells().size(), shown);
    expectCellsCoverTheView();
}

TEST_F(TableViewTest, NewDataRebindsTheLiveCellsInOrder) {
    setRows(100);
    scrollTo(1000);
    const int first = table->cells.front()->DataIndex;
    const Vec2 firstTop = table->cells.front()->Top();

    // Shorter rows and new values: the first cell keeps its place and row, the rest
    // stack under it one gap apart, each on the row after its predecessor.
    table->height = [](int) { return 60.0f; };
    for (int& v : table->tableData) v += 5000;
    table->UpdateContents();
    EXPECT_EQ(table->cells.front()->DataIndex, first);
    EXPECT_EQ(table->cells.front()->Top(), firstTop);
    TableViewCell<int>* previous = nullptr;
    for (auto& handle : table->cells) {
        auto& cell = static_cast<NumberCell&>(*handle);
        EXPECT_EQ(cell.shown, 5000 + 1000 + cell.DataIndex);
        EXPECT_FLOAT_EQ(cell.Height(), 60);
        if (previous) {
            EXPECT_EQ(cell.DataIndex, previous->DataIndex + 1);
            EXPECT_NEAR(cell.Top().y, previous->Bottom().y - 4, 0.01f);
        }
        previous = &cell;
    }
    EXPECT_LT(table->cells.back()->Bottom().y - 4, table->visibleRect.y - table->visibleRect.h);

    // Fewer rows than cells: those past the end hide.
    setRows(first + 2);
    for (auto& cell : table->cells)
        EXPECT_EQ(cell->gameObject().activeSelf(), cell->DataIndex < first + 2) << "row " << cell->DataIndex;
}

TEST_F(TableViewTest, VisibleRectFollowsTheContentAndItsPadding) {
    table->visibleRectPadding = {5, 7, 20, 30};
    content->setAnchoredPosition({3, 250});
    table->UpdateVisibleRect();
    EXPECT_EQ(table->visibleRect, (engine::Rect{3 + 5, 20 - 250, 400 + 12, 400 + 50}));
}

TEST_F(TableViewTest, TopAndBottomAreTheEdgesAboveAndBelowThePivot) {
    struct Case {
        Vec2 pivot;
        float top, bottom;  // of a 100-high cell at anchored (8, -50)
    };
    const Case cases[] = {{{0.5f, 1}, -50, -150}, {{0.5f, 0.5f}, 0, -100}, {{0, 0}, 50, -50}};
    GameObject& object = engine.createObject("Probe", &content->gameObject());
    auto& cell = object.addComponent<NumberCell>();
    RectTransform& r = RectTransform::of(object);
    r.setAnchors({0, 1}, {1, 1});
    for (const Case& c : cases) {
        r.setPivot(c.pivot);
        r.setSizeDelta({0, 100});
        r.setAnchoredPosition({8, -50});
        EXPECT_EQ(cell.Top(), (Vec2{8, c.top}));
        EXPECT_EQ(cell.Bottom(), (Vec2{8, c.bottom}));
        cell.SetTop({2, -10});
        EXPECT_EQ(cell.Top(), (Vec2{2, -10}));
        cell.SetBottom({2, -300});
        EXPECT_EQ(cell.Bottom(), (Vec2{2, -300}));
        EXPECT_EQ(cell.Top(), (Vec2{2, -200}));
        cell.SetHeight(40);
        EXPECT_EQ(r.size(), (Vec2{400, 40}));  // the width stays
    }
}
