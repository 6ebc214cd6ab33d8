#include "stage/board_model.h"

// Sections: construction · cells · falling and rescue · advance · play-time queries

#include <string>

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
    for (int line = 0; line < rows; ++line) {
        const int y = rows - 1 - line;
        for (int x = 0; x < columns; ++x) {
            const std::string& code = layout.cell(line, x);
            if (code == "-") continue;  // no cell: neither shape nor block
            board.setMask(x, y, true);
            if (code == "+") continue;  // shape only
            if (code == "*" || code == "#" || code == "$") {
                board.setCell(x, y, BoardCell::Animal(code == "*" ? 1 : code == "#" ? 2 : 3));
            } else if (code == "?") {
                board.setCell(x, y, BoardCell::Letter(LetterBag::draw(random)));
            } else if (code.size() == 1 && code[0] >= 'A' && code[0] <= 'Z') {
                board.setCell(x, y, BoardCell::Letter(code[0]));
            } else {
                return ContentError{std::string(file), line + 1,
                                    "cell " + std::to_string(x + 1) + " is '" + code +
                                        "': use a capital A-Z, * # $ (animals), - (no cell), + (empty) or ?"};
            }
        }
    }
    board.setUnderGround(rows - board.DefaultBlockHeight());
    return board;
}

void BoardModel::setUnderGround(int rows) {
    activeBlockHeight_ = rows;
    underArrowHeight_ = rows;
    deathBlockHeight_ = 0;  // the rescue row starts on the floor row
}

// ---- cells --------------------------------------------------------------------

void BoardModel::setCell(int x, int y, BoardCell cell) {
    if (inGrid(x, y)) cells_[cellIndex(x, y)] = cell;
}

void BoardModel::setMask(int x, int y, bool mask) {
    if (x >= 0 && x < columns_ && y >= 0 && y < maskRows()) masks_[maskIndex(x, y)] = mask ? 1 : 0;
}

// ---- falling and rescue -------------------------------------------------------

std::vector<BoardMove> BoardModel::gravityPass() {
    std::vector<BoardMove> moves;
    for (int x = 0; x < columns_; ++x) {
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
        auto rescued = removeRescued();
        if (!rescued.empty()) {
            result.rescuedSlots.insert(result.rescuedSlots.end(), rescued.begin(), rescued.end());
            continue;
        }
        const bool moved = !gravityPass().empty();
        markRescues();
        if (!moved) break;
    }
    while (advance()) ++result.advances;
    return result;
}

// ---- advance ------------------------------------------------------------------

bool BoardModel::advance() {
    if (underArrowHeight_ <= 0 || rows_ == 0) return false;
    for (int x = 0; x < columns_; ++x)
        if (!cell(x, rows_ - 1).empty()) return false;

    for (int x = 0; x < columns_; ++x) {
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
            if (c.isLetter() && c.letter >= 'A' && c.letter <= 'Z') ++counts[static_cast<size_t>(c.letter - 'A')];
        }
    return counts;
}

int BoardModel::animalCount() const {
    int n = 0;
    for (const BoardCell& c : cells_) n += c.isAnimal() ? 1 : 0;
    return n;
}

std::optional<CellPos> BoardModel::dropCell() const {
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

int BoardModel::wordPoints(int letters) { return 50 * (1 + letters * (letters - 1) / 2); }

bool BoardModel::fitsLetterBudget(std::string_view word, const LetterCounts& counts) {
    LetterCounts left = counts;
    for (char ch : word) {
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
        if (ch >= 'A' && ch <= 'Z') {
            if (--left[static_cast<size_t>(ch - 'A')] < 0) return false;
        } else if (ch == ' ' || ch == '.' || ch == '/' || ch == '[' || ch == ']' || ch == '-' || ch == '\'' ||
                   (ch >= '0' && ch <= '9')) {
            return false;
        }
    }
    return true;
}
