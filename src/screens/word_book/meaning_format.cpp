#include "screens/word_book/meaning_format.h"

#include "engine/render/utf8.h"

namespace meaning_format {

namespace {

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
        out.append(text, start, at - start);
        out.append(to);
        start = at + from.size();
    }
    out.append(text, start, std::string::npos);
    text = std::move(out);
}

}  // namespace

std::string formatMeaning(std::string_view mean) {
    std::string text(mean);
    // The order matters: the slash gains its line break after the spaces are
    // replaced, and the two labels go before their brackets turn into < >.
    replaceAll(text, " ", "\u00A0");
    replaceAll(text, "/", "/\r\n");
    replaceAll(text, "\u3008C\u3009", "");
    replaceAll(text, "\u3008U\u3009", "");
    replaceAll(text, "\u3008", "<");
    replaceAll(text, "\u3009", ">");
    if (utf16Length(text) < kShortMeaningUnits) text.insert(0, "\r\n");
    return text;
}

std::size_t utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < utf8.size();) units += engine::utf8::next(utf8, i) >= 0x10000 ? 2 : 1;
    return units;
}

}  // namespace meaning_format
