#include "stage/layout_cell.h"

std::string_view LayoutCell::trimmed(std::string_view raw) {
    // A CR counts too: a line with no comma after its last cell keeps its CR there.
    constexpr std::string_view blank = " \t\r";
    const size_t first = raw.find_first_not_of(blank);
    if (first == std::string_view::npos) return {};
    return raw.substr(first, raw.find_last_not_of(blank) - first + 1);
}

LayoutCell LayoutCell::of(std::string_view raw) {
    const std::string_view code = trimmed(raw);
    if (code.empty() || code == "-") return {};
    if (code == "+") return {Kind::Empty, 0, {}};
    if (code == "*") return {Kind::Animal, 1, {}};
    if (code == "#") return {Kind::Animal, 2, {}};
    if (code == "$") return {Kind::Animal, 3, {}};
    if (code == "?") return {Kind::RandomLetter, 0, {}};
    return {Kind::Block, 0, std::string(code)};
}
