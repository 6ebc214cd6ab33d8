/*
 * Loads the refused words from a text resource and moves the split lines into the lookup set.
 */
#include "stage/ignore_words.h"

#include "engine/platform/resources.h"

std::vector<std::string> IgnoreWords::split(std::string_view text) {
    std::vector<std::string> out;
    size_t start = 0;
    // Runs one step past the end so the last line needs no line break after it.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\r' || text[i] == '\n') {
            out.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}

IgnoreWords::Set IgnoreWords::load() {
    auto text = engine::Resources::loadText(kResource);
    if (!text) return {};
    auto words = split(*text);
    return Set(std::make_move_iterator(words.begin()), std::make_move_iterator(words.end()));
}
