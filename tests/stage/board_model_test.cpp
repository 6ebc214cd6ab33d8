/*
 * Checks the board's rules and the letter bag on small boards written as layout text, with no
 * stage or screen running. The text goes through StageLayout::parse and BoardModel::fromLayout;
 * tests then remove cells, let the board fall, settle, rise or take a dropped letter, and compare
 * columns, moves and heights. Layout lines run from the top down while board rows count from the
 * bottom up, so the last line is row 0. The later tests cover word points, whether a word can be
 * built from the blocks at hand, and the weights of the bag.
 */
#include "stage/board_model.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/random.h"

namespace {

// A random source that must not be asked: layouts without "?" draw nothing.
int noDraw(int, int) {
    // ADD_FAILURE records the failure and goes on, since the fatal FAIL() cannot be used in a
    // function that returns a value.
    ADD_FAILURE() << "the letter bag was drawn";
    return 0;
}

// Goes from text to board in one step. Passing a random source is needed only for layouts with "?"
// cells; with the default, an unexpected draw fails the test.
BoardModel build(const char* layoutText, const LetterBag::UniformInt& random = noDraw) {
    auto layout = StageLayout::parse(layoutText, "CSV/test");
    EXPECT_TRUE(layout) << layout.error().text();
    auto board = BoardModel::fromLayout(layout.value(), random, "CSV/test");
    EXPECT_TRUE(board) << board.error().text();
    return board.value();
}

// One column read bottom to top: letters as themselves, animals as their
// slot's code, "." for an empty cell of the board, " " for no cell.
std::string column(const BoardModel& b, int x) {
    std::string s;
    for (int y = 0; y < b.rowLength(); ++y) {
        const BoardCell& c = b.cell(x, y);
        if (c.isLetter()) s += c.letter;
        else if (c.isAnimal()) s += "*#$"[c.slot - 1];
        else s += b.hasMask(x, y) ? '.' : ' ';
    }
    return s;
}

TEST(BoardModel, LayoutDecodesCodesShapeAndRowsUnderGround) {
    // 9 lines: the two bottom ones start under ground.
    BoardModel b = build(
        "A,*,\n"
        "#,$,\n"
        "+,-,\n"
        "B,C,\n"
        "D,E,\n"
        "F,G,\n"
        "H,I,\n"
        "J,K,\n"
        "L,M,");
    EXPECT_EQ(b.columnLength(), 2);
    EXPECT_EQ(b.rowLength(), 9);
    // Seven rows lie above ground, so 9 lines leave 2 under it. The two-line board further down
    // leaves none, and its heights are 0 instead of negative.
    EXPECT_EQ(b.ActiveBlockHeight(), 2);
    EXPECT_EQ(b.UnderArrowHeight(), 2);
    EXPECT_EQ(b.DeathBlockHeight(), 0);
    EXPECT_EQ(b.floorRow(), 0);
    // Read from the last line to the first: L, J, H, F, D, B, then the empty cell, the animal and
    // A. In column 1 the "-" shows as a space, because that cell has no shape.
    EXPECT_EQ(column(b, 0), "LJHFDB.#A");
    EXPECT_EQ(column(b, 1), "MKIGEC $*");
    EXPECT_EQ(b.cell(0, 7), BoardCell::Animal(2));
    EXPECT_EQ(b.animalCount(), 3);
    EXPECT_FALSE(b.hasMask(1, 6));
    EXPECT_FALSE(b.hasMask(0, 9)) << "spare rows start without shape";

    BoardModel small = build("A,B,C,\nD,E,F,");
    EXPECT_EQ(small.ActiveBlockHeight(), 0);
    EXPECT_EQ(small.UnderArrowHeight(), 0);
}

TEST(BoardModel, QuestionCellsDrawFromTheBagLineByLineFromTheTop) {
    // A takes the first seven places of the bag, 0 to 6, so 7 is the first B; 77 is the last place
    // and holds the Z. A fourth draw would make at() throw.
    std::vector<int> draws = {0, 77, 7};  // A, Z, B in kLetters
    size_t next = 0;
    auto scripted = [&](int lo, int hi) {
        EXPECT_EQ(lo, 0);
        EXPECT_EQ(hi, 77);
        return draws.at(next++);
    };
    BoardModel b = build("?,A,?,\nC,?,D,", scripted);
    EXPECT_EQ(next, 3u);
    EXPECT_EQ(b.cell(0, 1).letter, 'A');
    EXPECT_EQ(b.cell(2, 1).letter, 'Z');
    EXPECT_EQ(b.cell(1, 0).letter, 'B');
}

TEST(BoardModel, EveryCellTextBuildsWhatItSays) {
    struct Case {
        const char* cell;
        const char* built;  // "none", "empty", "animal 1".."animal 3", or the block's text
        char key = 0;       // the letter a key picks the block by
        bool piece = false;
    };
    // Blocks keep their text as written, apart from the outer blanks, while the key is always the
    // capital of the first letter. A text that is not one single letter is a piece; "3" is one
    // too, with key 0, as no letter picks it.
    const Case cases[] = {
        {"A", "A", 'A'},         {"a", "a", 'A'},        {"QU", "QU", 'Q', true}, {"qu", "qu", 'Q', true},
        {"Th", "Th", 'T', true}, {" B ", "B", 'B'},      {"\tqu ", "qu", 'Q', true}, {"3", "3", 0, true},
        {"-", "none"},           {"", "none"},           {"  ", "none"},          {" - ", "none"},
        {"+", "empty"},          {" + ", "empty"},       {"*", "animal 1"},       {" # ", "animal 2"},
        {"$", "animal 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.cell + "'");
        // The comma closes the single cell, so each case is a board of one column and one row.
        BoardModel b = build((std::string(c.cell) + ",").c_str());
        const BoardCell& cell = b.cell(0, 0);
        std::string built = cell.isLetter()   ? b.text(cell)
                            : cell.isAnimal() ? "animal " + std::to_string(cell.slot)
                            : b.hasMask(0, 0) ? "empty"
                                              : "none";
        EXPECT_EQ(built, c.built);
        // Key and piece are checked for blocks alone; holes, empty cells and animals stop here.
        if (!cell.isLetter()) continue;
        EXPECT_EQ(cell.letter, c.key);
        EXPECT_EQ(cell.piece, c.piece);
        EXPECT_TRUE(b.tappable(0, 0));
    }
}

TEST(BoardModel, BlocksOfSeveralLettersCountWholeAndSurviveFallsAndCopies) {
    BoardModel b = build("QU,a,\n+,QU,\nE,+,");
    const BlockLetters blocks = b.blockLetters();
    EXPECT_EQ(blocks.letters[0], 1) << "a lower-case a counts as an A";
    EXPECT_EQ(blocks.letters[4], 1);
    EXPECT_EQ(blocks.letters[static_cast<size_t>('Q' - 'A')], 0) << "QU lends no lone Q";
    EXPECT_EQ(blocks.pieces, (std::vector<std::pair<std::string, int>>{{"QU", 2}}));

    // With E gone, the QU of column 0 falls from row 2 to row 0. In column 1 the QU falls from row
    // 1 to 0 and the a from row 2 to 1.
    b.removeCell(0, 0);
    b.gravityPass();
    BoardModel copy = b;
    EXPECT_EQ(copy.text(copy.cell(0, 0)), "QU") << "the text moves with its block";
    EXPECT_EQ(copy.text(copy.cell(1, 0)), "QU");
    EXPECT_EQ(copy.text(copy.cell(1, 1)), "a");
}

TEST(BoardModel, MoreRowsThanTheShapeGridLiftsAreAContentError) {
    std::string tall;
    for (int i = 0; i < 28; ++i) tall += i ? "\nA," : "A,";
    auto layout = StageLayout::parse(tall, "CSV/x");
    ASSERT_TRUE(layout);
    EXPECT_FALSE(BoardModel::fromLayout(layout.value(), noDraw, "CSV/x"));
    // Cuts the three characters "A,", and the line break after it, which is exactly the first
    // line. With seven rows above ground, 27 rows leave 20 to rise.
    tall = tall.substr(3);  // 27 rows: 20 advances fill the spare shape rows exactly
    layout = StageLayout::parse(tall, "CSV/x");
    ASSERT_TRUE(layout);
    auto board = BoardModel::fromLayout(layout.value(), noDraw, "CSV/x");
    ASSERT_TRUE(board);
}

// The first line sets the width; a board wider than the screen is refused there.
TEST(BoardModel, LayoutsWiderThanTheScreenAreRefusedAtTheirFirstLine) {
    const std::pair<int, const char*> cases[] = {
        {8, nullptr},
        {9, "CSV/x line 1: 9 columns: the screen shows at most 8"},
        {5007, "CSV/x line 1: 5007 columns: the screen shows at most 8"},
    };
    for (const auto& [columns, message] : cases) {
        std::string line;
        for (int x = 0; x < columns; ++x) line += "A,";
        auto layout = StageLayout::parse(line + "\n" + line, "CSV/x");
        ASSERT_TRUE(layout);
        auto board = BoardModel::fromLayout(layout.value(), noDraw, "CSV/x");
        if (!message) {
            ASSERT_TRUE(board) << board.error().text();
            EXPECT_EQ(board->columnLength(), columns);
        } else {
            ASSERT_FALSE(board) << columns;
            EXPECT_EQ(board.error().text(), message);
        }
    }
}

TEST(BoardModel, GravityClosesEveryGapOfAColumnInOnePass) {
    BoardModel b = build("A,\nB,\nC,\nD,\nE,\nF,");  // column bottom to top: FEDCBA
    b.removeCell(0, 0);
    b.removeCell(0, 2);
    b.removeCell(0, 3);
    // Each letter makes one move for its whole fall, listed from the bottom up: E drops 1 row, and
    // B and A drop 3 each, past the three cells removed.
    auto moves = b.gravityPass();
    EXPECT_EQ(column(b, 0), "EBA...");
    const std::vector<BoardMove> expected = {
        {{0, 1}, {0, 0}, 1},
        {{0, 4}, {0, 1}, 3},
        {{0, 5}, {0, 2}, 3},
    };
    EXPECT_EQ(moves, expected);
    EXPECT_TRUE(b.gravityPass().empty()) << "a settled column does not move again";
}

TEST(BoardModel, GravityFallsPastHolesButNeverFillsThem) {
    // Column 0: a hole at row 1 with a gap below it; column 1: a gap inside the hole only.
    BoardModel b = build(
        "A,B,\n"
        "-,-,\n"
        "+,C,");
    auto moves = b.gravityPass();
    EXPECT_EQ(column(b, 0), "A .") << "the letter fell past the hole into the gap below";
    // The distance is counted in rows, so the hole passed on the way is included: row 2 to row 0
    // is 2. Column 1 adds no move, since its only gap has no shape.
    EXPECT_EQ(moves, (std::vector<BoardMove>{{{0, 2}, {0, 0}, 2}}));
    EXPECT_EQ(column(b, 1), "C B") << "a gap without shape is never filled";
}

TEST(BoardModel, RescueRowMarksAnimalsAndSettleTakesThemOffInChains) {
    // The cat in column 0 sits on one letter; the cat in column 1 on another cat.
    BoardModel b = build(
        "C,$,\n"
        "*,#,\n"
        "A,+,");
    // Only row 0 rescues, as the floor has not risen yet. The animals in row 1 are not marked
    // until something lets them fall.
    EXPECT_EQ(b.markRescues(), std::vector<CellPos>{}) << "row 0 holds only a letter";
    b.removeCell(0, 0);
    BoardModel::Settled s = b.settle();
    // The cat falls, leaves, then "C" falls; the "#" column fills its gap,
    // leaves, and the "$" above it falls in and is rescued in turn.
    EXPECT_EQ(s.rescuedSlots, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(column(b, 0), "C..");
    EXPECT_EQ(column(b, 1), "...");
    EXPECT_EQ(b.animalCount(), 0);
    // Three lines leave no row under ground, so the board does not rise although its upper rows
    // are empty by now.
    EXPECT_EQ(s.advances, 0);
}

TEST(BoardModel, AdvanceNeedsRowsUnderGroundAndAnEmptyTopRow) {
    struct Case {
        const char* name;
        const char* layout;
        bool advances;
    };
    // Eight lines leave one row under ground, so in the longer cases the top row alone decides. A
    // hole there counts as empty, while a letter or an animal blocks the rise.
    const Case cases[] = {
        {"no row under ground", "+,A,\nB,C,", false},
        {"letter in the top row", "+,A,\nB,C,\nD,E,\nF,G,\nH,I,\nJ,K,\nL,M,\nN,O,", false},
        {"animal in the top row", "*,+,\nB,C,\nD,E,\nF,G,\nH,I,\nJ,K,\nL,M,\nN,O,", false},
        {"top row empty and holed", "+,-,\nB,C,\nD,E,\nF,G,\nH,I,\nJ,K,\nL,M,\nN,O,", true},
    };
    for (const Case& c : cases) {
        BoardModel b = build(c.layout);
        EXPECT_EQ(b.advance(), c.advances) << c.name;
    }
}

TEST(BoardModel, AdvanceLiftsBlocksShapeFloorAndRescueRow) {
    // 9 rows, 2 under ground; the top two rows are empty.
    BoardModel b = build(
        "+,+,\n"
        "+,-,\n"
        "*,B,\n"
        "C,D,\n"
        "E,F,\n"
        "G,H,\n"
        "I,J,\n"
        "K,L,\n"
        "M,-,");
    // Rows 0 and 1 are under ground here, so the M in row 0 is left out of the counts, and row 2
    // is the lowest that takes taps.
    EXPECT_EQ(b.letterCounts()[static_cast<size_t>('M' - 'A')], 0) << "rows under ground take no taps";
    EXPECT_FALSE(b.tappable(0, 1));
    EXPECT_TRUE(b.tappable(0, 2));

    ASSERT_TRUE(b.advance());
    // Everything moved up one row: M from row 0 to 1, and the animal from row 6 to 7. Holes rise
    // with the blocks, as column 1 shows below.
    EXPECT_EQ(column(b, 0), " MKIGEC*.") << "row 0 lost its shape to row 1";
    EXPECT_TRUE(b.hasMask(0, 9)) << "the top shape row rose into the spare rows";
    EXPECT_EQ(column(b, 1), "  LJHFDB ");
    EXPECT_TRUE(b.hasMask(1, 9));
    EXPECT_EQ(b.UnderArrowHeight(), 1);
    EXPECT_EQ(b.DeathBlockHeight(), 1);
    EXPECT_EQ(b.floorRow(), 1);
    EXPECT_EQ(b.ActiveBlockHeight(), 2);
    // Row 2 now holds K, which lay under ground in row 1 before. The floor went up by one and the
    // rows under ground went down by one, so the lowest row for taps stays 2.
    EXPECT_TRUE(b.tappable(0, 2)) << "the risen row takes taps now";

    // Below the floor nothing falls and nothing is dropped.
    b.removeCell(0, 1);
    b.gravityPass();
    EXPECT_EQ(column(b, 0), " KIGEC*..");
    EXPECT_EQ(b.dropCell(), (CellPos{0, 7}));

    ASSERT_TRUE(b.advance()) << "the top row is still empty";
    EXPECT_EQ(b.UnderArrowHeight(), 0);
    EXPECT_FALSE(b.advance()) << "no row left under ground";
    EXPECT_EQ(b.floorRow(), 2);
    EXPECT_EQ(b.DeathBlockHeight(), 2);
}

TEST(BoardModel, SettleRisesSeveralRowsAndRescuesOnTheRisenFloor) {
    // 9 rows, 2 under ground; breaking "AB" empties the two top rows.
    BoardModel b = build(
        "A,+,\n"
        "B,+,\n"
        "C,*,\n"
        "D,+,\n"
        "E,+,\n"
        "F,+,\n"
        "G,+,\n"
        "H,+,\n"
        "+,+,");
    b.removeCell(0, 8);
    b.removeCell(0, 7);
    // Settling repeats falls and rescues until nothing changes, and the board rises only when the
    // top row is empty.
    BoardModel::Settled s = b.settle();
    // The cat fell to row 0 and was rescued before the board rose twice.
    EXPECT_EQ(s.rescuedSlots, std::vector<int>{1});
    // After the fall C stands in row 5 and rows 6 to 8 are empty. The rise ends at two because no
    // row is left under ground, which leaves row 8 empty in the column below.
    EXPECT_EQ(s.advances, 2) << "two empty top rows, two rows under ground";
    EXPECT_EQ(column(b, 0), "  HGFEDC.");
    EXPECT_EQ(b.floorRow(), 2);
    EXPECT_EQ(b.DeathBlockHeight(), 2);
}

TEST(BoardModel, DropFindsTheLowestFreeCellLeftToRight) {
    BoardModel b = build(
        "A,+,+,\n"
        "B,-,C,\n"
        "D,-,+,");
    // The lowest row wins, then the leftmost column: row 0 has a free cell only in column 2.
    // dropCell() just finds the place, and dropLetter() fills it and returns the same one.
    EXPECT_EQ(b.dropCell(), (CellPos{2, 0}));
    EXPECT_EQ(b.dropLetter('Q'), (CellPos{2, 0}));
    EXPECT_EQ(b.dropCell(), (CellPos{1, 2})) << "column 1 has shape only at the top";
    // R takes column 1 and S column 2, both in the top row. The board is then full, and both calls
    // answer with no cell instead of overwriting one.
    b.dropLetter('R');
    b.dropLetter('S');
    EXPECT_EQ(b.cell(2, 2).letter, 'S');
    EXPECT_EQ(b.dropCell(), std::nullopt);
    EXPECT_EQ(b.dropLetter('T'), std::nullopt);
}

TEST(BoardModel, LetterCountsOnlyTheTappableLetters) {
    BoardModel b = build("A,*,A,\nZ,B,+,");
    // Index 0 stands for A and 25 for Z. Two lines leave nothing under ground, so every letter on
    // this board counts.
    LetterCounts counts = b.letterCounts();
    EXPECT_EQ(counts[0], 2);
    EXPECT_EQ(counts[1], 1);
    EXPECT_EQ(counts[25], 1);
    EXPECT_FALSE(b.tappable(1, 1)) << "animals take no taps";
    EXPECT_FALSE(b.tappable(2, 0)) << "nor do empty cells";
}

TEST(BoardModel, WordPointsAndLetterBudget) {
    const std::pair<int, int> points[] = {{1, 50}, {2, 100}, {3, 200}, {4, 350}, {8, 1450}, {10, 2300}};
    for (auto [n, p] : points) EXPECT_EQ(BoardModel::wordPoints(n), p) << n;

    LetterCounts counts{};
    for (char c : std::string("CATS")) ++counts[static_cast<size_t>(c - 'A')];
    // The blocks hold one each of C, A, T and S, so "tact" fails on its second T and "catch" on
    // its second C. Case does not matter. Hyphens, apostrophes, digits and spaces rule a word out,
    // whereas the two bytes of an accented letter do not.
    const std::pair<const char*, bool> words[] = {
        {"cat", true},  {"cats", true}, {"Cats", true},  {"catch", false}, {"tact", false},
        {"ca-t", false}, {"cat's", false}, {"c4t", false}, {"ca t", false}, {"cat\xc3\xa9", true},
    };
    for (auto [w, fits] : words) EXPECT_EQ(BoardModel::fitsLetterBudget(w, counts), fits) << w;

    // With blocks of several letters the word must split into whole blocks.
    BlockLetters blocks;
    for (char c : std::string("EENIT")) ++blocks.letters[static_cast<size_t>(c - 'A')];
    blocks.addPiece("qu");
    // The QU block is spent whole and there is no lone U or Q: "tuque" fails because its first U
    // has no block, while "equ" is fine as E and QU. "quilt" lacks an L and "quote" an O.
    const std::pair<const char*, bool> pieceWords[] = {
        {"queen", true}, {"quit", true},   {"quite", true}, {"tie", true},      {"quilt", false},
        {"quote", false}, {"tuque", false}, {"equ", true}, {"qu-it", false},   {"Quin", true},
    };
    for (auto [w, fits] : pieceWords) EXPECT_EQ(BoardModel::fitsLetterBudget(w, blocks), fits) << w;
    Spelling spelling;
    ASSERT_TRUE(BoardModel::fitsLetterBudget("quite", blocks, &spelling));
    // Numbers 0 to 25 mean single letters and 26 is the first piece, so the spelling has four
    // entries for the five letters of "quite".
    EXPECT_EQ(spelling, (Spelling{26, 'I' - 'A', 'T' - 'A', 'E' - 'A'})) << "QU, then I, T, E";
}

TEST(LetterBag, WeightsMatchTheTable) {
    const std::map<char, int> table = {
        {'A', 7}, {'B', 2}, {'C', 3}, {'D', 3}, {'E', 7}, {'F', 2}, {'G', 3}, {'H', 3}, {'I', 6},
        {'J', 1}, {'K', 3}, {'L', 3}, {'M', 3}, {'N', 3}, {'O', 4}, {'P', 2}, {'Q', 1}, {'R', 3},
        {'S', 3}, {'T', 3}, {'U', 5}, {'V', 1}, {'W', 2}, {'X', 1}, {'Y', 3}, {'Z', 1},
    };
    // The weights add up to 78, which is why draws run from 0 to 77.
    for (auto [letter, w] : table) EXPECT_EQ(LetterBag::weight(letter), w) << letter;
}

TEST(LetterBag, DrawsFollowTheWeights) {
    engine::Random random(20240601);
    auto uniform = [&](int lo, int hi) { return random.between(lo, hi); };
    constexpr int kPerWeight = 1000;
    // Gives each letter an expected count of a thousand times its weight: 7000 for A, 1000 for Z.
    // The fixed seed makes every run draw the same sequence.
    const int draws = 78 * kPerWeight;
    std::map<char, int> seen;
    for (int i = 0; i < draws; ++i) ++seen[LetterBag::draw(uniform)];

    double chi2 = 0;
    for (char c = 'A'; c <= 'Z'; ++c) {
        const double expected = LetterBag::weight(c) * kPerWeight;
        // Reading seen[c] adds a missing letter with a count of 0, so after the loop all 26
        // capitals are in the map. A size above 26 then means that something else was drawn.
        const double diff = seen[c] - expected;
        chi2 += diff * diff / expected;
    }
    EXPECT_EQ(seen.size(), 26u) << "only capitals A-Z";
    // 25 degrees of freedom: a fair bag stays under 52.6 in 999 runs of 1000.
    EXPECT_LT(chi2, 52.6);

    // 78 is one past the last place of the bag. A random source that goes out of range must end in
    // an exception and not in a stray letter.
    auto broken = [](int, int) { return 78; };
    EXPECT_THROW(LetterBag::draw(broken), std::out_of_range);
}

}  // namespace
