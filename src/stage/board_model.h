#pragma once
// The board's rules without any scene object: cells, board shape, the rows
// under ground, and every operation that changes them. The stage controller
// runs these operations and animates what they report; the level checker runs
// them back to back to prove a level can be cleared.
//
// Coordinates: column x from 0 at the left, row y from 0 at the bottom; the
// layout's first line is the top row. The shape ("mask") grid has 20 spare
// rows above the board that receive the shape as the board rises.
//
// API in brief
//   fromLayout(layout, random, file)  build a board; "?" cells draw from the letter bag
//   cell / hasMask / setCell / removeCell   read and edit cells
//   gravityPass()        one sweep closing every gap; returns the falls to animate
//   markRescues()        marks the animals in the rescue row (DeathBlockHeight)
//   removeRescued()      takes the marked animals off the board, returns their slots
//   advance()            one rise of the whole board (UndderArrowCheck)
//   settle()             everything between a word's removal and the next play
//   tappable / letterCounts / dropCell / dropLetter      play-time queries and the drop
//   wordPoints / fitsLetterBudget                       points of a word, word-assist budget
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "stage/letter_bag.h"
#include "state/content_error.h"
#include "state/stage_layout.h"

struct BoardCell {
    enum class Kind : uint8_t { None, Letter, Animal };

    Kind kind = Kind::None;
    // A letter block's letter 'A'..'Z' in capitals: the first letter of its
    // text (0 when that is no letter A-Z). A letter key picks the block by it.
    char letter = 0;
    int8_t slot = 0;     // animal kind slot: 1 "*", 2 "#", 3 "$"
    bool death = false;  // an animal that has reached the rescue row
    // 0: the block shows its letter in capitals; else the number of its text
    // in the board's table of cell texts ("QU", "a"; BoardModel::text).
    uint8_t text = 0;
    // The text is not one letter: it joins a word only whole, never as its
    // letters one by one ("QU", "3").
    bool piece = false;

    static BoardCell Letter(char c) { return {Kind::Letter, c, 0, false, 0, false}; }
    static BoardCell Animal(int s) { return {Kind::Animal, 0, static_cast<int8_t>(s), false, 0, false}; }

    bool empty() const { return kind == Kind::None; }
    bool isLetter() const { return kind == Kind::Letter; }
    bool isAnimal() const { return kind == Kind::Animal; }
    // A block of one letter A-Z, shown in either case.
    bool isSingleLetter() const { return kind == Kind::Letter && !piece && letter >= 'A' && letter <= 'Z'; }
    bool operator==(const BoardCell&) const = default;
};

struct CellPos {
    int x = 0;
    int y = 0;
    bool operator==(const CellPos&) const = default;
};

// A block that fell from one cell to another in the same column.
struct BoardMove {
    CellPos from;
    CellPos to;
    int distance = 0;  // rows fallen: the fall's duration grows with it
    bool operator==(const BoardMove&) const = default;
};

using LetterCounts = std::array<int, 26>;  // index 0 = 'A'

// What a set of blocks can spell: blocks of one letter by that letter, and
// the other blocks (a text such as "QU") by their upper-case text.
struct BlockLetters {
    LetterCounts letters{};
    std::vector<std::pair<std::string, int>> pieces;  // upper-case text, blocks showing it

    void addPiece(std::string_view text);
    bool operator==(const BlockLetters&) const = default;
};

// How a word is spelled from blocks, one entry a block in tap order:
// 0-25 a block of the letter 'A' + entry, 26 + i a block of pieces[i].
using Spelling = std::vector<int>;

class BoardModel {
public:
    static constexpr int kShownRows = 7;        // rows above ground at the start
    static constexpr int kSpareMaskRows = 20;   // shape rows above the board: at most 20 advances
    static constexpr int kMaxRows = kShownRows + kSpareMaskRows;
    // Eight columns of 85 units (680) are the most the screen holds with its
    // margins at full block size (BoardPlacement); a wider board would be
    // drawn ever smaller, down to nothing.
    static constexpr int kMaxColumns = 8;
    static_assert(kMaxRows * kMaxColumns <= 255, "a cell's text number is one byte");

    // Decodes a layout cell by cell as LayoutCell reads them: "?" letters are
    // drawn line by line from the top, left to right. Errors name the file
    // and line: more rows than the shape grid can lift, or more columns than
    // the screen shows.
    static Loaded<BoardModel> fromLayout(const StageLayout& layout, const LetterBag::UniformInt& random,
                                         std::string_view file);

    int columnLength() const { return columns_; }
    int rowLength() const { return rows_; }
    int DefaultBlockHeight() const { return rows_ < kShownRows ? rows_ : kShownRows; }
    int ActiveBlockHeight() const { return activeBlockHeight_; }  // lowest row that takes taps; fixed
    int UnderArrowHeight() const { return underArrowHeight_; }    // advances still possible
    int DeathBlockHeight() const { return deathBlockHeight_; }    // the rescue row
    // The board's current bottom row: falling and dropping work upwards from it.
    int floorRow() const { return activeBlockHeight_ - underArrowHeight_; }

    // Cells outside the grid read as empty and without shape.
    const BoardCell& cell(int x, int y) const { return inGrid(x, y) ? cells_[cellIndex(x, y)] : kNoCell; }
    bool hasMask(int x, int y) const {  // y may reach into the spare rows
        return x >= 0 && x < columns_ && y >= 0 && y < maskRows() && masks_[maskIndex(x, y)] != 0;
    }
    // The text a letter block shows and adds to a word, as the layout wrote it.
    std::string text(const BoardCell& cell) const;
    void setCell(int x, int y, BoardCell cell);
    void removeCell(int x, int y) { setCell(x, y, BoardCell{}); }

    // One sweep: each column closes all its gaps from the floor row up. Only a
    // gap with shape is filled, but the search upwards passes cells without
    // shape, so a block can fall past a hole into a gap below it. Does not mark rescues.
    std::vector<BoardMove> gravityPass();
    // Marks every animal in the rescue row; returns the animals marked there.
    std::vector<CellPos> markRescues();
    // Removes the marked animals (columns outer, rows inner); returns their slots.
    std::vector<int> removeRescued();
    // One rise: false while no row is left under ground or any top-row cell
    // holds a block; else blocks and shape go up one row, one row fewer is
    // under ground and the rescue row is one higher.
    bool advance();

    struct Settled {
        std::vector<int> rescuedSlots;  // in the order they were counted
        int advances = 0;
    };
    // What the stage does between the removal of a word's blocks and the next
    // play: gravity and rescue until nothing falls or fades, then rise while it can.
    Settled settle();

    bool tappable(int x, int y) const;
    // Blocks of one letter on the tappable rows (ActiveBlockHeight to the top).
    LetterCounts letterCounts() const;
    // All letter blocks on the tappable rows, those of other texts included.
    BlockLetters blockLetters() const;
    int animalCount() const;
    // The drop's target: the first empty cell with shape, rows from the floor
    // up and columns from 0 within a row.
    std::optional<CellPos> dropCell() const;
    // Puts a letter into dropCell(); nothing when the board has no free cell.
    std::optional<CellPos> dropLetter(char letter);

    // 50 x (1 + n(n-1)/2): 200 for 3 letters, 1450 for 8.
    static int wordPoints(int letters);
    // The word assist's test: every letter A-Z of the upper-case word within
    // the counts; a space, ".", "/", "[", "]", "-", "'" or a digit rules the
    // word out; other characters are passed over.
    static bool fitsLetterBudget(std::string_view word, const LetterCounts& counts);
    // The same test when some blocks hold several letters: the word must
    // split into the blocks' texts (case ignored), each block used once.
    // Fills `spelling` with one way when it does.
    static bool fitsLetterBudget(std::string_view word, const BlockLetters& blocks, Spelling* spelling = nullptr);

private:
    static constexpr BoardCell kNoCell{};

    // An empty board without shape; fromLayout fills it.
    BoardModel(int columns, int rows);
    void setMask(int x, int y, bool mask);
    // Rows under ground, with the rescue row on the floor row.
    void setUnderGround(int rows);

    size_t cellIndex(int x, int y) const { return static_cast<size_t>(x) * static_cast<size_t>(rows_) + static_cast<size_t>(y); }
    size_t maskIndex(int x, int y) const { return static_cast<size_t>(x) * static_cast<size_t>(maskRows()) + static_cast<size_t>(y); }
    int maskRows() const { return rows_ + kSpareMaskRows; }
    bool inGrid(int x, int y) const { return x >= 0 && x < columns_ && y >= 0 && y < rows_; }

    int columns_ = 0;
    int rows_ = 0;
    int activeBlockHeight_ = 0;
    int underArrowHeight_ = 0;
    int deathBlockHeight_ = 0;
    std::vector<BoardCell> cells_;  // [x][y]
    std::vector<uint8_t> masks_;    // [x][y], rows_ + 20 rows per column
    // The layout's block texts other than single capitals; BoardCell::text - 1
    // indexes it. Empty on most boards, so copies (the level checker's search) stay cheap.
    std::vector<std::string> texts_;
};
