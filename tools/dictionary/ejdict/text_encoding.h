#pragma once
// Character sets of the sources: EDICT is EUC-JP, word lists may be Latin-1,
// everything we write is UTF-8.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ejdict {

class TextEncoding {
public:
    // Bytes that EUC-JP cannot decode are dropped one at a time and counted
    // in skippedBytes, so one bad byte costs one character, not the file.
    static std::string eucJpToUtf8(std::string_view euc, size_t* skippedBytes = nullptr);
    static std::string latin1ToUtf8(std::string_view latin1);
    static bool isValidUtf8(std::string_view text);
    // UTF-8 as it is, else read as Latin-1.
    static std::string utf8OrLatin1(std::string_view text);

    // Next code point of valid UTF-8 at pos (pos moves past it); U+FFFD and
    // one byte on a malformed sequence.
    static char32_t decode(std::string_view text, size_t& pos);
    // Kana, kanji or the iteration mark: what makes a gloss Japanese.
    static bool isJapanese(char32_t c);
    static bool hasJapanese(std::string_view utf8);
    static bool isHiragana(char32_t c);
    static bool isKatakana(char32_t c);  // with ー, ・ and the half-width forms
    // Katakana only, as loan words are written: ハウス, コーヒー.
    static bool isKatakanaWord(std::string_view utf8);
    static size_t codePointCount(std::string_view utf8);
};

}  // namespace ejdict
