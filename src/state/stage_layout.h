#pragma once
// A stage's layout file "CSV/stage<level>": lines split at line feeds only
// (top row first), cells split at commas. The first line sets the column
// count: its fields minus one, since every line ends with a comma and the
// last field is ignored (a CR before the LF lands there).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "state/content_error.h"

class StageLayout {
public:
    // "CSV/stage7" for level 7: decimal, no leading zeros.
    static std::string pathFor(int32_t level);
    static Loaded<StageLayout> load(int32_t level);
    // Errors: an empty line (e.g. a line break after the last row), a line
    // with fewer cells than the column count, no column at all.
    static Loaded<StageLayout> parse(std::string_view text, std::string_view resourcePath);

    int32_t columnLength() const { return columns_; }
    int32_t rowLength() const { return static_cast<int32_t>(lines_.size()); }
    // The lines as read, top first.
    const std::vector<std::string>& lines() const { return lines_; }
    // Raw cell code by line (0 = top) and column (0 = left).
    const std::string& cell(int32_t line, int32_t column) const {
        return cells_[static_cast<size_t>(line)][static_cast<size_t>(column)];
    }

private:
    StageLayout() = default;

    int32_t columns_ = 0;
    std::vector<std::string> lines_;
    std::vector<std::vector<std::string>> cells_;  // [line][column], column count cells per line
};
