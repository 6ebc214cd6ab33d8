/*
 * Holds the rules of the board as plain data. fromLayout builds cells and shape from a layout;
 * after a word is removed, gravityPass, markRescues, removeRescued and advance are run in turn,
 * and settle shows the order they need. The floor row and the rescue row start at row 0 and climb
 * together, one row per advance, while the lowest tappable row stays fixed. The queries at the end
 * count the tappable letters, test whether a word can be spelled from them and place a dropped
 * letter.
 */
#include "stage/board_model.h"

// Sections: construction · cells · falling and rescue · advance · play-time queries

#include <algorithm>
#include <string>

#include "stage/layout_cell.h"

namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool rulesWordOut(char c) {
    return c == ' ' || c == '.' || c == '/' || c == '[' || c == ']' || c == '-' || c == '\'' || (c >= '0' && c <= '9');
}

// Does `word` from `at` on begin with `piece` (upper case), case ignored?
bool startsWith(std::string_view word, size_t at, std::string_view piece) {
    // The subtraction cannot wrap, since spellFrom returns before calling this when `at` reaches
    // the word's end.
    if (word.size() - at < piece.size()) return false;
    for (size_t i = 0; i < piece.size(); ++i)
        if (upper(word[at + i]) != piece[i]) return false;
    return true;
}

// Backtracking split of word[at..] into the blocks left; pieces are tried
// before single letters, and only where their text begins.
bool spellFrom(std::string_view word, size_t at, LetterCounts& letters, std::vector<int>& pieces,
               const BlockLetters& blocks, Spelling& out) {
    if (at == word.size()) return true;
    const char ch = upper(word[at]);
    if (rulesWordOut(ch)) return false;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const std::string& piece = blocks.pieces[i].first;
        if (pieces[i] == 0 || piece.empty() || !startsWith(word, at, piece)) continue;
        --pieces[i];
        out.push_back(26 + static_cast<int>(i));
        if (spellFrom(word, at + piece.size(), letters, pieces, blocks, out)) return true;
        out.pop_back();
        ++pieces[i];
    }
    // Such a character uses no block and adds no entry to out, so a spelling can be shorter than
    // its word.
    if (ch < 'A' || ch > 'Z') return spellFrom(word, at + 1, letters, pieces, blocks, out);  // passed over
    int& left = letters[static_cast<size_t>(ch - 'A')];
    if (left == 0) return false;
    --left;
    out.push_back(ch - 'A');
    if (spellFrom(word, at + 1, letters, pieces, blocks, out)) return true;
    out.pop_back();
    ++left;
    return false;
}

}  // namespace

// Texts that differ only in case share one entry: "Qu" and "QU" give one piece with count 2.
// Pieces keep the order in which they were first added, which is what the entries from 26 up in a
// Spelling refer to.
void BlockLetters::addPiece(std::string_view text) {
    std::string key(text);
    for (char& c : key) c = upper(c);
    for (auto& [piece, count] : pieces)
        if (piece == key) {
            ++count;
            return;
        }
    pieces.emplace_back(std::move(key), 1);
}

// ---- construction -------------------------------------------------------------

BoardModel::BoardModel(int columns, int rows)
    : columns_(columns < 0 ? 0 : columns),
      rows_(rows < 0 ? 0 : rows),
      cells_(static_cast<size_t>(columns_) * static_cast<size_t>(rows_)),
      masks_(static_cast<size_t>(columns_) * static_cast<size_t>(rows_ + kSpareMaskRows), 0) {}

Loaded<BoardModel> BoardModel::fromLayout(const StageLayout& layout, const LetterBag::UniformInt& random,
                                          std::string_view file) {
    const int columns = layout.columnLength();
    const int rows = layout.rowLength();
    // Every advance lifts the shape one row into the spare rows; more rows than
    // this would push it off the top of the shape grid.
    if (rows > kMaxRows)
        return ContentError{std::string(file), 0,
                            std::to_string(rows) + " rows: a layout holds at most " + std::to_string(kMaxRows) +
                                " (7 shown and up to 20 under ground)"};
    if (columns > kMaxColumns)
        return ContentError{std::string(file), 1,
                            std::to_string(columns) + " columns: the screen shows at most " +
                                std::to_string(kMaxColumns)};

    BoardModel board(columns, rows);
    std::vector<std::string> texts;
    for (int line = 0; line < rows; ++line) {
        const int y = rows - 1 - line;
        for (int x = 0; x < columns; ++x) {
            const LayoutCell code = LayoutCell::of(layout.cell(line, x));
            switch (code.kind) {
                case LayoutCell::Kind::NoCell: continue;  // neither shape nor block
                case LayoutCell::Kind::Empty: board.setMask(x, y, true); continue;
                case LayoutCell::Kind::Animal:
                    board.setMask(x, y, true);
                    board.setCell(x, y, BoardCell::Animal(code.slot));
                    continue;
                case LayoutCell::Kind::RandomLetter:
                    board.setMask(x, y, true);
                    board.setCell(x, y, BoardCell::Letter(LetterBag::draw(random)));
                    continue;
                case LayoutCell::Kind::Block: break;
            }
            board.setMask(x, y, true);
            const std::string& t = code.text;
            const char first = upper(t[0]);
            // "QU" gets the letter Q and is a piece; "a" gets the letter A and is not; "3" gets 0
            // and is a piece.
            BoardCell cell = BoardCell::Letter(first >= 'A' && first <= 'Z' ? first : 0);
            cell.piece = t.size() != 1 || cell.letter == 0;
            if (t.size() != 1 || t[0] != first || cell.piece) {  // not a single capital: the text is kept
                // Equal texts share one table entry. The stored number is the position plus 1,
                // because 0 means that the block shows its plain capital.
                auto known = std::find(texts.begin(), texts.end(), t);
                if (known == texts.end()) known = texts.insert(texts.end(), t);
                cell.text = static_cast<uint8_t>(known - texts.begin() + 1);  // at most one a cell: 216
            }
            board.setCell(x, y, cell);
        }
    }
    board.texts_ = std::move(texts);
    // A layout of 10 rows has 3 under ground; one of 7 rows or fewer has none and can never
    // advance.
    board.setUnderGround(rows - board.DefaultBlockHeight());
    return board;
}

// Setting both heights alike puts floorRow at 0. advance then lowers only underArrowHeight_, so
// the floor climbs while the tappable limit stays where it is.
void BoardModel::setUnderGround(int rows) {
    activeBlockHeight_ = rows;
    underArrowHeight_ = rows;
    deathBlockHeight_ = 0;  // the rescue row starts on the floor row
}

// ---- cells --------------------------------------------------------------------

std::string BoardModel::text(const BoardCell& cell) const {
    // Empty and animal cells give an empty string, not a zero character.
    if (!cell.isLetter()) return {};
    if (cell.text == 0 || cell.text > texts_.size()) return std::string(1, cell.letter);
    return texts_[cell.text - 1u];
}

void BoardModel::setCell(int x, int y, BoardCell cell) {
    if (inGrid(x, y)) cells_[cellIndex(x, y)] = cell;
}

void BoardModel::setMask(int x, int y, bool mask) {
    // Checks against maskRows, not rows_, because advance writes shape into the spare rows above
    // the board.
    if (x >= 0 && x < columns_ && y >= 0 && y < maskRows()) masks_[maskIndex(x, y)] = mask ? 1 : 0;
}

// ---- falling and rescue -------------------------------------------------------

std::vector<BoardMove> BoardModel::gravityPass() {
    std::vector<BoardMove> moves;
    for (int x = 0; x < columns_; ++x) {
        // Going up from the floor lets one sweep close the whole column, as each gap takes the
        // nearest block above it. With row 0 empty and blocks in rows 1 and 3, the first falls to
        // 0 (distance 1) and the second to 1 (distance 2). The top row is left out, having nothing
        // above it.
        for (int y = floorRow(); y + 1 < rows_; ++y) {
            if (!cell(x, y).empty() || !hasMask(x, y)) continue;
            for (int from = y + 1; from < rows_; ++from) {
                if (cell(x, from).empty()) continue;
                setCell(x, y, cell(x, from));
                removeCell(x, from);
                moves.push_back({{x, from}, {x, y}, from - y});
                break;
            }
        }
    }
    return moves;
}

std::vector<CellPos> BoardModel::markRescues() {
    std::vector<CellPos> marked;
    // Also covers a board without rows, where the rescue row 0 would lie outside the grid.
    if (deathBlockHeight_ < 0 || deathBlockHeight_ >= rows_) return marked;
    for (int x = 0; x < columns_; ++x) {
        BoardCell& c = cells_[cellIndex(x, deathBlockHeight_)];
        if (!c.isAnimal()) continue;
        c.death = true;
        marked.push_back({x, deathBlockHeight_});
    }
    return marked;
}

std::vector<int> BoardModel::removeRescued() {
    std::vector<int> slots;
    for (int x = 0; x < columns_; ++x)
        for (int y = 0; y < rows_; ++y) {
            const BoardCell& c = cell(x, y);
            if (!c.isAnimal() || !c.death) continue;
            // The slot is read before removeCell, which overwrites the very cell that c refers to.
            slots.push_back(c.slot);
            removeCell(x, y);
        }
    return slots;
}

BoardModel::Settled BoardModel::settle() {
    Settled result;
    // The word's removal runs the first pass itself; after that, marked animals
    // fade and leave before the next pass may fill the cells they left.
    gravityPass();
    markRescues();
    for (;;) {
        // Animals marked by the previous round leave first. The loop then goes round again, finds
        // none marked, and only then lets blocks fall into the cells they left.
        auto rescued = removeRescued();
        if (!rescued.empty()) {
            result.rescuedSlots.insert(result.rescuedSlots.end(), rescued.begin(), rescued.end());
            continue;
        }
        const bool moved = !gravityPass().empty();
        markRescues();
        // When nothing moved, no new animal can have come into the rescue row, so no marked animal
        // is left behind.
        if (!moved) break;
    }
    while (advance()) ++result.advances;
    // No further gravity pass is needed after the rises: blocks, shape, floor and rescue row all
    // move up by the same amount, so no new gap opens and no animal reaches the rescue row.
    return result;
}

// ---- advance ------------------------------------------------------------------

bool BoardModel::advance() {
    if (underArrowHeight_ <= 0 || rows_ == 0) return false;
    // Checked for all columns before anything moves, so a refused advance leaves the board
    // untouched. It also means that no block is pushed out of the grid.
    for (int x = 0; x < columns_; ++x)
        if (!cell(x, rows_ - 1).empty()) return false;

    for (int x = 0; x < columns_; ++x) {
        // Works from the top down so that the cell above is already vacated; going upwards would
        // overwrite blocks not yet moved.
        for (int y = rows_ - 2; y >= 0; --y) {
            if (cell(x, y).empty()) continue;
            setCell(x, y + 1, cell(x, y));
            removeCell(x, y);
        }
        // The top spare row never holds shape yet: a board of at most 27 rows
        // rises at most 20 times, and the highest shape row then reaches it.
        for (int y = maskRows() - 2; y >= 0; --y) {
            if (!hasMask(x, y)) continue;
            setMask(x, y + 1, true);
            setMask(x, y, false);
        }
    }
    --underArrowHeight_;
    // Keeps the rescue row on floorRow, which has just gone up by one as underArrowHeight_ fell.
    ++deathBlockHeight_;
    return true;
}

// ---- play-time queries --------------------------------------------------------

bool BoardModel::tappable(int x, int y) const { return y >= activeBlockHeight_ && cell(x, y).isLetter(); }

LetterCounts BoardModel::letterCounts() const {
    LetterCounts counts{};
    for (int x = 0; x < columns_; ++x)
        for (int y = activeBlockHeight_; y < rows_; ++y) {
            const BoardCell& c = cell(x, y);
            // isSingleLetter guarantees 'A' to 'Z', which keeps the index within 0 to 25. A block
            // showing "a" counts as an A; "QU" is not counted at all.
            if (c.isSingleLetter()) ++counts[static_cast<size_t>(c.letter - 'A')];
        }
    return counts;
}

BlockLetters BoardModel::blockLetters() const {
    BlockLetters blocks;
    blocks.letters = letterCounts();
    for (int x = 0; x < columns_; ++x)
        for (int y = activeBlockHeight_; y < rows_; ++y)
            if (const BoardCell& c = cell(x, y); c.isLetter() && !c.isSingleLetter()) blocks.addPiece(text(c));
    return blocks;
}

int BoardModel::animalCount() const {
    int n = 0;
    for (const BoardCell& c : cells_) n += c.isAnimal() ? 1 : 0;
    return n;
}

std::optional<CellPos> BoardModel::dropCell() const {
    // The search starts at the floor, not at the lowest tappable row, so a dropped letter may land
    // under ground, where letterCounts does not see it.
    for (int y = floorRow() < 0 ? 0 : floorRow(); y < rows_; ++y)
        for (int x = 0; x < columns_; ++x)
            if (cell(x, y).empty() && hasMask(x, y)) return CellPos{x, y};
    return std::nullopt;
}

std::optional<CellPos> BoardModel::dropLetter(char letter) {
    auto target = dropCell();
    if (target) setCell(target->x, target->y, BoardCell::Letter(letter));
    return target;
}

// For 5 letters: 50 * (1 + 10) = 550. The division is exact, since one of two neighbouring numbers
// is even.
int BoardModel::wordPoints(int letters) { return 50 * (1 + letters * (letters - 1) / 2); }

bool BoardModel::fitsLetterBudget(std::string_view word, const LetterCounts& counts) {
    LetterCounts left = counts;
    for (char ch : word) {
        ch = upper(ch);
        if (ch >= 'A' && ch <= 'Z') {
            // Works on a copy of the counts and fails at the first letter that runs out: with a
            // single O, "BOOK" fails at its second O.
            if (--left[static_cast<size_t>(ch - 'A')] < 0) return false;
        } else if (rulesWordOut(ch)) {
            return false;
        }
    }
    return true;
}

bool BoardModel::fitsLetterBudget(std::string_view word, const BlockLetters& blocks, Spelling* spelling) {
    LetterCounts letters = blocks.letters;
    std::vector<int> pieces;
    for (const auto& [piece, count] : blocks.pieces) pieces.push_back(count);
    Spelling out;
    // The search uses up copies of the counts, so blocks stays unchanged, and `spelling` is
    // written only on success.
    if (!spellFrom(word, 0, letters, pieces, blocks, out)) return false;
    if (spelling) *spelling = std::move(out);
    return true;
}
