/*
 * Checks how the text of a stage becomes a grid. A level number gives the path, and the text is
 * cut into rows at line feeds and into cells at commas. The first line fixes the column count by
 * its commas, and what follows the last one is ignored. Text that does not fit gives an error with
 * the path, the line counted from 1 and the fault.
 */
#include "state/stage_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(StageLayout, PathIsTheLevelInPlainDecimal) {
    EXPECT_EQ(StageLayout::pathFor(7), "CSV/stage7");
    EXPECT_EQ(StageLayout::pathFor(12), "CSV/stage12");
}

TEST(StageLayout, ColumnsComeFromTheFirstLineMinusItsLastField) {
    auto layout = StageLayout::parse("A,*,?,\nD,-,+,\n#,E,$,", "CSV/stage1");
    ASSERT_TRUE(layout) << layout.error().text();
    EXPECT_EQ(layout->columnLength(), 3);
    EXPECT_EQ(layout->rowLength(), 3);
    EXPECT_EQ(layout->cell(0, 1), "*");
    EXPECT_EQ(layout->cell(2, 2), "$");

    // The first line has three fields, so it gives two columns and C is dropped; the second line
    // needs only its first two cells.
    auto noLastComma = StageLayout::parse("A,B,C\nD,E,F,", "CSV/stage1");
    ASSERT_TRUE(noLastComma) << noLastComma.error().text();
    EXPECT_EQ(noLastComma->columnLength(), 2);
    EXPECT_EQ(noLastComma->cell(1, 1), "E");
}

TEST(StageLayout, ACarriageReturnLandsInTheIgnoredField) {
    auto layout = StageLayout::parse("A,B,\r\nC,D,\r", "CSV/stage2");
    ASSERT_TRUE(layout) << layout.error().text();
    EXPECT_EQ(layout->columnLength(), 2);
    EXPECT_EQ(layout->rowLength(), 2);
    EXPECT_EQ(layout->cell(1, 1), "D");
    EXPECT_EQ(layout->lines()[0], "A,B,\r");
}

TEST(StageLayout, MalformedLayoutsAreContentErrors) {
    const std::pair<const char*, const char*> cases[] = {
        {"A,B,\nC,D,\n", "CSV/stage3 line 3: the line is empty (a line break after the last row?)"},
        {"", "CSV/stage3 line 1: the line is empty (a line break after the last row?)"},
        {"A,B,C,\nD,E", "CSV/stage3 line 2: the line has 2 cells, needs 3 (the column count of the first line)"},
        {"ABC\nDEF", "CSV/stage3 line 1: no columns: every cell of the first line needs a comma after it"},
    };
    for (const auto& [text, message] : cases) {
        auto layout = StageLayout::parse(text, "CSV/stage3");
        ASSERT_FALSE(layout) << text;
        EXPECT_EQ(layout.error().text(), message);
    }
}

}  // namespace
