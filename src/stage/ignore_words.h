#pragma once
// The words the dictionary holds but the game refuses: the text resource
// "ignore_word" split at every CR and every LF. The empty entries this gives
// between a CR and its LF match nothing that is looked up.
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/word_rule.h"

class IgnoreWords {
public:
    static constexpr const char* kResource = "ignore_word";
    // Looked up for every candidate the word assist counts and every tap's
    // verdict: a long list must not be searched from its start each time.
    using Set = WordRule::Refused;

    // Empty (and a log line) when the resource is missing.
    static Set load();
    static std::vector<std::string> split(std::string_view text);

    IgnoreWords() = delete;
};
