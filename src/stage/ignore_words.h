#pragma once
// The words the dictionary holds but the game refuses: the text resource
// "ignore_word" split at every CR and every LF. The empty entries this gives
// between a CR and its LF match nothing that is looked up.
#include <string>
#include <string_view>
#include <vector>

class IgnoreWords {
public:
    static constexpr const char* kResource = "ignore_word";

    // Empty (and a log line) when the resource is missing.
    static std::vector<std::string> load();
    static std::vector<std::string> split(std::string_view text);

    IgnoreWords() = delete;
};
