/*
 * Decides from spelling alone whether an English headword is kept, and whether it is made of ASCII
 * letters only. The main check walks the word once by code point and rejects it at the first
 * character or position that breaks a rule.
 */
#include "ejdict/headword_rules.h"

#include "ejdict/text_encoding.h"

namespace ejdict {

namespace {
constexpr size_t kMaxBytes = 40;
constexpr int kMaxSpaces = 3;

bool isAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// Leaves out × (U+00D7) and ÷ (U+00F7), which sit among the accented letters.
bool isLatinLetter(char32_t c) { return c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7; }
}  // namespace

bool HeadwordRules::isLetters(std::string_view word) {
    if (word.empty()) return false;
    for (char c : word)
        if (!isAsciiLetter(static_cast<unsigned char>(c))) return false;
    return true;
}

bool HeadwordRules::isUsable(std::string_view word) {
    if (word.empty() || word.size() > kMaxBytes || !TextEncoding::isValidUtf8(word)) return false;
    bool letter = false;
    int spaces = 0;
    char32_t previous = 0;
    for (size_t pos = 0; pos < word.size();) {
        bool first = pos == 0;
        char32_t c = TextEncoding::decode(word, pos);
        bool last = pos == word.size();
        if (isAsciiLetter(c)) {
            letter = true;
        } else if (c == ' ') {
            // A fourth space fails, as does one at either end or next to another.
            if (first || last || previous == ' ' || ++spaces > kMaxSpaces) return false;
        } else if (c == '-' || c == '\'') {
            if (first || last) return false;
        } else if (c == '.') {
            if (first) return false;
        } else if (!(c >= '0' && c <= '9') && !isLatinLetter(c) && c != '&') {
            return false;
        }
        previous = c;
    }
    // Digits, & and accented letters are allowed but do not count: without one ASCII letter the
    // word fails.
    return letter;
}

}  // namespace ejdict
