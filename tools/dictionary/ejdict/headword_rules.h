#pragma once
// Which English headwords the dictionary keeps: words and short phrases of
// letters, with spaces, hyphens, apostrophes and dots as English writes them
// ("ice cream", "x-ray", "o'clock", "a.m."). Numbers, symbols, affixes
// ("-ation") and long phrases are left out.
#include <string_view>

namespace ejdict {

class HeadwordRules {
public:
    static bool isUsable(std::string_view word);
    // Letters a-z and A-Z only: the words a player can spell on the board.
    static bool isLetters(std::string_view word);
};

}  // namespace ejdict
