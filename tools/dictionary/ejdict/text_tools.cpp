/*
 * Small text helpers that work on bytes and know only ASCII, which suits UTF-8 because its
 * multi-byte characters contain no ASCII bytes. The splitting and trimming functions return views
 * into the caller's text, so that text must outlive the results.
 */
#include "ejdict/text_tools.h"

namespace ejdict {

// Blank lines are kept, so index + 1 is the line number callers report. A newline at the very end
// adds no empty line.
std::vector<std::string_view> TextTools::splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

std::vector<std::string_view> TextTools::split(std::string_view text, char separator) {
    return split(text, std::string_view(&separator, 1));
}

// Keeps empty parts: "a//b" split at "/" gives "a", "" and "b", and empty text gives one empty
// part. The separator must not be empty, or the search would never move forward.
std::vector<std::string_view> TextTools::split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + separator.size())
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

std::string_view TextTools::trim(std::string_view text) {
    const char* blanks = " \t\r\n";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

bool TextTools::startsWith(std::string_view text, std::string_view prefix) {
    // substr shortens the count when the text is shorter than the prefix, so no length test is
    // needed.
    return text.substr(0, prefix.size()) == prefix;
}

bool TextTools::endsWith(std::string_view text, std::string_view suffix) {
    // Here the length test must come first: the subtraction would wrap around for a text shorter
    // than the suffix.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool TextTools::isLowerAscii(std::string_view word) {
    if (word.empty()) return false;
    for (char c : word)
        if (c < 'a' || c > 'z') return false;
    return true;
}

std::string TextTools::toLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace ejdict
