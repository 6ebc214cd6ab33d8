#include "ejdict/freedict_reader.h"

#include "ejdict/text_encoding.h"
#include "ejdict/text_tools.h"

#include <unordered_set>

namespace ejdict {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// "12." or "12. rest": the length of the number and its dot, else 0.
size_t senseNumberLength(std::string_view line) {
    size_t i = 0;
    while (i < line.size() && isDigit(line[i])) ++i;
    if (i == 0 || i >= line.size() || line[i] != '.') return 0;
    if (i + 1 < line.size() && line[i + 1] != ' ') return 0;
    return i + 1;
}

// "猫 2." -> "猫": the trailing number belongs to the next sense.
std::string_view withoutTrailingNumber(std::string_view text) {
    if (text.empty() || text.back() != '.') return text;
    size_t i = text.size() - 1;
    while (i > 0 && isDigit(text[i - 1])) --i;
    if (i == text.size() - 1 || i == 0 || text[i - 1] != ' ') return text;
    return TextTools::trim(text.substr(0, i - 1));
}

void addTranslations(std::vector<std::string>& sense, std::string_view line) {
    for (auto part : TextTools::split(line, ", ")) {
        auto gloss = TextTools::trim(part);
        if (TextEncoding::hasJapanese(gloss)) sense.emplace_back(gloss);
    }
}

}  // namespace

std::optional<uint64_t> FreeDictReader::decodeNumber(std::string_view digits) {
    static constexpr std::string_view alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    if (digits.empty() || digits.size() > 10) return std::nullopt;
    uint64_t value = 0;
    for (char c : digits) {
        size_t d = alphabet.find(c);
        if (d == std::string_view::npos) return std::nullopt;
        value = value * 64 + d;
    }
    return value;
}

FreeDictEntry FreeDictReader::parseEntry(std::string_view text) {
    FreeDictEntry entry;
    auto lines = TextTools::splitLines(text);
    if (lines.empty()) return entry;

    std::string_view head = TextTools::trim(lines[0]);
    if (!head.empty() && head.back() == '>') {
        size_t open = head.rfind('<');
        if (open != std::string_view::npos) entry.posTag = head.substr(open + 1, head.size() - open - 2);
    }
    size_t end = std::min(head.find(" /"), head.find(" <"));
    entry.headword = TextTools::trim(head.substr(0, end));

    // The first body line and every numbered line hold Japanese; the lines
    // between them explain the sense in English.
    bool first = true;
    for (size_t i = 1; i < lines.size(); ++i) {
        std::string_view line = TextTools::trim(lines[i]);
        if (line.empty()) continue;
        size_t number = senseNumberLength(line);
        if (number == 0 && !first) continue;
        if (number > 0 || first) entry.senses.emplace_back();
        first = false;
        addTranslations(entry.senses.back(), withoutTrailingNumber(TextTools::trim(line.substr(number))));
    }
    std::erase_if(entry.senses, [](const auto& sense) { return sense.empty(); });
    return entry;
}

std::vector<FreeDictEntry> FreeDictReader::parse(std::string_view index, std::string_view dict) {
    std::vector<FreeDictEntry> entries;
    std::unordered_set<uint64_t> seenOffsets;  // several keys may share one entry
    for (auto line : TextTools::splitLines(index)) {
        auto fields = TextTools::split(line, '\t');
        if (fields.size() < 3 || TextTools::startsWith(fields[0], "00database") ||
            TextTools::startsWith(fields[0], "00-database"))
            continue;
        auto offset = decodeNumber(fields[1]);
        auto length = decodeNumber(fields[2]);
        if (!offset || !length || *offset > dict.size() || *length > dict.size() - *offset) continue;
        if (!seenOffsets.insert(*offset).second) continue;
        FreeDictEntry entry = parseEntry(dict.substr(*offset, *length));
        if (!entry.headword.empty() && !entry.senses.empty()) entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace ejdict
