/*
 * Checks the way from CSV text to one typed row of the stage list. CSVReader::split cuts the text
 * into rows of raw fields, StageTable finds the row of a level among them, and parseInt turns the
 * needed fields into numbers. A row that is missing or malformed gives an error with the path, in
 * most cases the line, and the fault. The last test runs the same path from a resource file on
 * disk.
 */
#include "state/stage_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "state/csv_reader.h"
#include "support/test_folder.h"

namespace fs = std::filesystem;
using Rows = CSVReader::Rows;

namespace {

struct SplitCase {
    const char* name;
    std::string text;
    Rows rows;
};
// GoogleTest finds this function through the namespace of SplitCase and prints the case by name;
// without it a failure would show raw bytes.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class CsvSplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(CsvSplitTest, SplitsLinesAndFieldsLikeALineReader) { EXPECT_EQ(CSVReader::split(GetParam().text), GetParam().rows); }

// A carriage return with a line feed is one break, and a lone carriage return is one too. A break
// at the very end adds no row, while an empty line gives a row with one empty field.
INSTANTIATE_TEST_SUITE_P(
    Texts, CsvSplitTest,
    ::testing::Values(SplitCase{"LineFeeds", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
                      SplitCase{"WindowsLineEnds", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
                      SplitCase{"CarriageReturns", "a,b\rc,d", {{"a", "b"}, {"c", "d"}}},
                      SplitCase{"EmptyFieldsAndSpacesStay", " 5,,x ,", {{" 5", "", "x ", ""}}},
                      SplitCase{"EmptyLineInside", "a\n\r\nb", {{"a"}, {""}, {"b"}}},
                      SplitCase{"OnlyALineBreak", "\r\n", {{""}}},
                      SplitCase{"EmptyText", "", {}}),
    [](const auto& instance) { return std::string(instance.param.name); });

struct NumberCase {
    const char* text;
    std::optional<int32_t> value;
};

TEST(StageTableParseInt, AcceptsSignAndSurroundingWhiteSpaceOnly) {
    // The whole text must be one number once the white space around it is gone. 2147483648 is one
    // too large for int32 and gives no value instead of being clamped.
    const NumberCase cases[] = {
        {"5", 5},          {" 5", 5},       {"5 ", 5},          {"\t12\r", 12},     {"+5", 5},
        {"-3", -3},        {"07", 7},       {"2147483647", INT32_MAX}, {"-2147483648", INT32_MIN},
        {"", {}},          {"  ", {}},      {"x", {}},          {"5x", {}},         {"1.5", {}},
        {"+-1", {}},       {"- 1", {}},     {"1 2", {}},        {"2147483648", {}}, {"99999999999999999999", {}},
        {"\xEF\xBC\x95", {}},  // a full-width 5
    };
    for (const auto& c : cases) EXPECT_EQ(StageTable::parseInt(c.text), c.value) << "'" << c.text << "'";
}

const char* kTable =
    "level,neko_sum,neko1,neko2,neko3,hand,m_letter,m_score,timeflg,time\r\n"
    "1,3,3,0,0,12,4,300,0,60\r\n"
    "2,3,1,1,1, 15 ,07,0500,1,91\r\n";

TEST(StageTableRow, ParsesFieldsFiveToNineAndKeepsTheMissionTexts) {
    StageTable table(CSVReader::split(kTable), "CSV/StageListData");
    auto row = table.row(2);
    ASSERT_TRUE(row) << row.error().text();
    EXPECT_EQ(row->level, 2);
    EXPECT_EQ(row->hand, 15);
    EXPECT_EQ(row->m_letter, 7);
    EXPECT_EQ(row->m_score, 500);
    EXPECT_TRUE(row->timed());
    EXPECT_EQ(row->time, 91);
    // The number 7 no longer shows the leading zero, so the text is kept beside it.
    EXPECT_EQ(row->m_letter_text, "07");
    EXPECT_EQ(row->m_score_text, "0500");
    EXPECT_FALSE(table.row(1)->timed());
}

TEST(StageTableRow, ContentErrorsNameFileLineAndFault) {
    std::string text = std::string(kTable) + "3,1,1,0,0,10,4,x,0,60\n4,1,1,0,0,10,4\n5,1,1,0,0,,4,9,0,60\n";
    StageTable table(CSVReader::split(text), "CSV/StageListData");
    const std::pair<int, const char*> cases[] = {
        {3, "CSV/StageListData line 4: field 7 (m_score) is not a number: 'x'"},
        {4, "CSV/StageListData line 5: the row of level 4 has 7 fields, needs 10"},
        {5, "CSV/StageListData line 6: field 5 (hand) is not a number: ''"},
        {6, "CSV/StageListData line 7: no row for level 6"},
        {0, "CSV/StageListData line 1: no row for level 0"},
        {-3, "CSV/StageListData: no row for level -3"},
        {INT32_MAX, "CSV/StageListData: no row for level 2147483647"},
    };
    for (const auto& [level, message] : cases) {
        auto row = table.row(level);
        ASSERT_FALSE(row) << "level " << level;
        EXPECT_EQ(row.error().text(), message);
    }
}

TEST(StageTableLoad, ReadsTheResourceAndReportsAMissingOne) {
    engine::Log::setEcho(false);
    fs::path root = test_support::ownFolder("stage_table_load");
    fs::remove_all(root);
    fs::create_directories(root / "CSV");
    std::ofstream(root / "CSV/StageListData.csv", std::ios::binary) << kTable;
    engine::Resources::setRoots({root});

    auto row = StageTable::loadRow(1);
    auto imported = CSVReader::import("CSV/StageListData");
    auto missing = StageTable::load("CSV/NoSuchTable");
    // The roots are global, so they are restored before the first ASSERT; a failed one would
    // return and leave later tests on this folder.
    engine::Resources::setRoots(engine::Resources::defaultRoots());

    ASSERT_TRUE(row) << row.error().text();
    EXPECT_EQ(row->hand, 12);
    EXPECT_EQ(imported, CSVReader::split(kTable));
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().text(), "CSV/NoSuchTable: the stage list is missing");
}

}  // namespace
