#pragma once
// The dictionary's Japanese meaning made ready for the translation popup's
// label: spaces that never break a line, one sense per line after each "/",
// the countable / uncountable labels dropped and the other part-of-speech
// labels shown in ASCII angle brackets. A short meaning starts one line down,
// so it sits in the middle of the label rather than at its top.
#include <cstddef>
#include <string>
#include <string_view>

namespace meaning_format {

// Below this many UTF-16 code units the result starts with a line break.
inline constexpr std::size_t kShortMeaningUnits = 120;

std::string formatMeaning(std::string_view mean);

// The length of a UTF-8 text in UTF-16 code units (a malformed byte counts as one).
std::size_t utf16Length(std::string_view utf8);

}  // namespace meaning_format
