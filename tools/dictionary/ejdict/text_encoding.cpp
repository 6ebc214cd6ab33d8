/*
 * Converts the sources' character sets to UTF-8 and classifies the characters of UTF-8 text.
 * decode is the base of the second half: the validity check, the script tests and the count all
 * walk a string by calling it until pos reaches the end. It moves pos by at least one byte even on
 * malformed input, which is what ends those loops.
 */
#include "ejdict/text_encoding.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace ejdict {

std::string TextEncoding::eucJpToUtf8(std::string_view euc, size_t* skippedBytes) {
    iconv_t cd = iconv_open("UTF-8", "EUC-JP");
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv cannot convert EUC-JP to UTF-8");
    // A two-byte EUC-JP character usually becomes three bytes of UTF-8, hence half as much again.
    // The extra 16 keeps the size above zero, so doubling it works.
    std::string out(euc.size() * 3 / 2 + 16, '\0');
    char* in = const_cast<char*>(euc.data());
    size_t inLeft = euc.size();
    size_t used = 0;
    size_t skipped = 0;
    while (inLeft > 0) {
        // Worked out anew on each turn, because resize may have moved the buffer.
        char* outPtr = out.data() + used;
        size_t outLeft = out.size() - used;
        // iconv moves in and inLeft past what it has converted even when it stops with an error,
        // so the next turn carries on from there.
        size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        used = out.size() - outLeft;
        if (rc != static_cast<size_t>(-1)) break;
        if (errno == E2BIG) {
            out.resize(out.size() * 2);
        } else {  // EILSEQ or a cut-off sequence at the end: drop one byte
            ++in;
            --inLeft;
            ++skipped;
        }
    }
    iconv_close(cd);
    out.resize(used);
    if (skippedBytes) *skippedBytes = skipped;
    return out;
}

std::string TextEncoding::latin1ToUtf8(std::string_view latin1) {
    std::string out;
    out.reserve(latin1.size() + latin1.size() / 8);
    for (unsigned char c : latin1) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            // Two bytes hold the upper 2 and lower 6 bits: 0xE9 (é) becomes 0xC3 0xA9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

bool TextEncoding::isValidUtf8(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size()) {
        size_t before = pos;
        char32_t c = decode(text, pos);
        // decode also returns U+FFFD for a correctly written U+FFFD, so the bytes themselves tell
        // that character from an error.
        if (c == U'\uFFFD' && text.substr(before, 3) != "\xEF\xBF\xBD") return false;
    }
    return true;
}

std::string TextEncoding::utf8OrLatin1(std::string_view text) {
    return isValidUtf8(text) ? std::string(text) : latin1ToUtf8(text);
}

// Needs pos below text.size(), as the lead byte is read without a check.
char32_t TextEncoding::decode(std::string_view text, size_t& pos) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    size_t extra = (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : 0;
    if (extra == 0 || pos + extra >= text.size()) {  // bad lead byte or cut off
        ++pos;
        return U'\uFFFD';
    }
    // The mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 further bytes. For 猫
    // (E7 8C AB) that is 7, then 0x0C and 0x2B are shifted in, giving U+732B.
    char32_t c = lead & (0x3F >> extra);
    for (size_t i = 1; i <= extra; ++i) {
        unsigned char next = byte(pos + i);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return U'\uFFFD';
        }
        c = (c << 6) | (next & 0x3F);
    }
    static constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    // Refuses values written with more bytes than they need (C0 80 for 0), values past the end of
    // Unicode, and surrogates.
    if (c < smallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++pos;
        return U'\uFFFD';
    }
    pos += extra + 1;
    return c;
}

bool TextEncoding::isJapanese(char32_t c) {
    return (c >= 0x3040 && c <= 0x30FF)      // hiragana, katakana
           || c == 0x3005                    // 々
           || (c >= 0x3400 && c <= 0x4DBF)   // CJK extension A
           || (c >= 0x4E00 && c <= 0x9FFF)   // CJK unified ideographs
           || (c >= 0xF900 && c <= 0xFAFF)   // compatibility ideographs
           || (c >= 0xFF66 && c <= 0xFF9F);  // half-width katakana
}

bool TextEncoding::hasJapanese(std::string_view utf8) {
    for (size_t pos = 0; pos < utf8.size();)
        if (isJapanese(decode(utf8, pos))) return true;
    return false;
}

bool TextEncoding::isHiragana(char32_t c) { return c >= 0x3041 && c <= 0x309F; }

bool TextEncoding::isKatakana(char32_t c) { return (c >= 0x30A0 && c <= 0x30FF) || (c >= 0xFF66 && c <= 0xFF9F); }

bool TextEncoding::isKatakanaWord(std::string_view utf8) {
    if (utf8.empty()) return false;
    // A malformed byte decodes to U+FFFD, which is not katakana, so broken text gives false.
    for (size_t pos = 0; pos < utf8.size();)
        if (!isKatakana(decode(utf8, pos))) return false;
    return true;
}

size_t TextEncoding::codePointCount(std::string_view utf8) {
    size_t count = 0;
    // Each malformed byte counts as one code point.
    for (size_t pos = 0; pos < utf8.size(); ++count) decode(utf8, pos);
    return count;
}

}  // namespace ejdict
