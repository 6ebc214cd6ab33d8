/*
 * Formats broken-down local time by scanning the pattern from left to right and replacing tokens
 * with zero-padded numbers.
 */
#include "engine/core/clock.h"

#include <array>
#include <cstdio>

namespace engine {
namespace {

struct Token {
    std::string_view text;
    int width;
    int (*value)(const std::tm&);
};

const std::array<Token, 6> kTokens{{
    {"yyyy", 4, [](const std::tm& t) { return t.tm_year + 1900; }},
    {"MM", 2, [](const std::tm& t) { return t.tm_mon + 1; }},
    {"dd", 2, [](const std::tm& t) { return t.tm_mday; }},
    {"HH", 2, [](const std::tm& t) { return t.tm_hour; }},
    {"mm", 2, [](const std::tm& t) { return t.tm_min; }},
    {"ss", 2, [](const std::tm& t) { return t.tm_sec; }},
}};

}  // namespace

std::string Clock::formatLocal(TimePoint moment, std::string_view pattern) const {
    return format(toLocal(moment), pattern);
}

std::string Clock::format(const std::tm& local, std::string_view pattern) {
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        bool matched = false;
        // Matching is case-sensitive and ignores word limits: at 09:05, "HH:mm" gives 09:05, while
        // the mm in "comma" also turns into 05.
        for (const Token& token : kTokens) {
            // Near the end substr returns a shorter piece, which simply fails to match.
            if (pattern.substr(i, token.text.size()) != token.text) continue;
            char digits[16];
            // The width pads but does not cut, so day 7 gives 07.
            std::snprintf(digits, sizeof digits, "%0*d", token.width, token.value(local));
            out += digits;
            i += token.text.size();
            matched = true;
            break;
        }
        if (!matched) out += pattern[i++];
    }
    return out;
}

}  // namespace engine
