/*
 * Reads a dictd index and text into entries whose senses carry Japanese glosses and a usage
 * register. parse decodes each index line, cuts the slice it names out of the text and passes it
 * to parseEntry. That method walks the lines in order: Japanese lines open a sense, and English
 * lines after them go through registerOf to set its usage. Senses without Japanese are dropped,
 * then entries without senses.
 */
#include "ejdict/freedict_reader.h"

#include "ejdict/text_encoding.h"
#include "ejdict/text_tools.h"

#include <initializer_list>
#include <unordered_set>

namespace ejdict {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// "12." or "12. rest": the length of the number and its dot, else 0.
size_t senseNumberLength(std::string_view line) {
    // "12. rest" gives 3 and "3." gives 2. "1.5" gives 0, because a dot inside the line must be
    // followed by a space.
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
    // Left unchanged when no digits stand before the dot, when the number is the whole text, or
    // when no space separates it from the word, as in "猫2.".
    if (i == text.size() - 1 || i == 0 || text[i - 1] != ' ') return text;
    return TextTools::trim(text.substr(0, i - 1));
}

// Parts without Japanese characters are discarded, so a line may add nothing; parseEntry later
// removes a sense left empty that way.
void addTranslations(std::vector<std::string>& glosses, std::string_view line) {
    for (auto part : TextTools::split(line, ", ")) {
        auto gloss = TextTools::trim(part);
        if (TextEncoding::hasJapanese(gloss)) glosses.emplace_back(gloss);
    }
}

// Keeps an ordinary sentence with a colon from being read as labels: only up to 40 bytes of ASCII
// letters, spaces, commas and hyphens pass, so "slang, US" does and "type 2" does not.
bool isLabelText(std::string_view text) {
    if (text.empty() || text.size() > 40) return false;
    for (char c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ' ' || c == ',' || c == '-')) return false;
    return true;
}

// The usage labels of an explanation: "slang, US: ..." and "(vulgar, slang) ..."
// in front, "... (derogatory)" at the end.
std::vector<std::string> labelsOf(std::string_view explanation) {
    std::vector<std::string_view> lists;
    std::string_view text = TextTools::trim(explanation);
    if (TextTools::startsWith(text, "(")) {
        size_t close = text.find(')');
        if (close != std::string_view::npos) lists.push_back(text.substr(1, close - 1));
    } else if (size_t colon = text.find(':'); colon != std::string_view::npos && isLabelText(text.substr(0, colon))) {
        lists.push_back(text.substr(0, colon));
    }
    if (TextTools::endsWith(text, ")")) {
        size_t open = text.rfind('(');
        // A bracket at position 0 was already taken by the front test, so "(vulgar)" on its own is
        // not listed twice.
        if (open != std::string_view::npos && open > 0) lists.push_back(text.substr(open + 1, text.size() - open - 2));
    }
    // Labels are broken into lower-case single words: "slang, US" gives "slang" and "us". Callers
    // can therefore match only single words, not phrases.
    std::vector<std::string> words;
    for (auto list : lists)
        for (auto label : TextTools::split(list, ','))
            for (auto word : TextTools::split(TextTools::trim(label), ' '))
                if (!word.empty()) words.push_back(TextTools::toLowerAscii(word));
    return words;
}

bool anyOf(const std::vector<std::string>& words, std::initializer_list<std::string_view> wanted) {
    for (const auto& w : words)
        for (auto x : wanted)
            if (w == x) return true;
    return false;
}

// Explanations hold several uses when one Japanese line serves them all
// ("牛": a bovine, and a despicable woman): the mildest use decides.
SenseRegister mildest(SenseRegister a, SenseRegister b) { return a < b ? a : b; }

}  // namespace

std::optional<uint64_t> FreeDictReader::decodeNumber(std::string_view digits) {
    static constexpr std::string_view alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Each digit carries 6 bits, so 10 digits need 60 and fit in 64, while 11 could overflow. "BA"
    // decodes to 1 * 64 + 0 = 64.
    if (digits.empty() || digits.size() > 10) return std::nullopt;
    uint64_t value = 0;
    for (char c : digits) {
        size_t d = alphabet.find(c);
        if (d == std::string_view::npos) return std::nullopt;
        value = value * 64 + d;
    }
    return value;
}

SenseRegister FreeDictReader::registerOf(std::string_view explanation) {
    auto labels = labelsOf(explanation);
    std::string lower = TextTools::toLowerAscii(TextTools::trim(explanation));
    // Catches explanations that begin with the label as running text, such as "derogatory term for
    // ...", where no colon or bracket marks it for labelsOf.
    for (std::string_view opening : {"derogatory", "vulgar", "offensive term", "offensive slang", "ethnic slur"})
        if (TextTools::startsWith(lower, opening)) return SenseRegister::Offensive;
    // Tested before the milder labels, so "informal, vulgar: ..." is Offensive, not Marked.
    if (anyOf(labels, {"slang", "vulgar", "derogatory", "offensive", "pejorative", "obscene", "slur", "disparaging"}))
        return SenseRegister::Offensive;
    if (anyOf(labels, {"colloquial", "informal", "archaic", "obsolete", "dated", "euphemistic", "childish",
                       "humorous", "jocular", "nonstandard", "rare"}))
        return SenseRegister::Marked;
    return SenseRegister::Plain;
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
    // find returns the largest value when nothing matches, so min picks whichever mark comes
    // first, and with neither the whole line is the headword. "go /ɡoʊ/ <v>" gives "go".
    size_t end = std::min(head.find(" /"), head.find(" <"));
    entry.headword = TextTools::trim(head.substr(0, end));

    // The first body line and every numbered line with text hold Japanese;
    // the lines between them explain the sense in English. A bare number
    // (" 3.") numbers a further explanation of the same Japanese.
    bool explained = false;  // the current sense has an explanation yet
    for (size_t i = 1; i < lines.size(); ++i) {
        std::string_view line = TextTools::trim(lines[i]);
        if (line.empty()) continue;
        size_t number = senseNumberLength(line);
        std::string_view rest = TextTools::trim(line.substr(number));
        // A bare number neither opens a sense nor resets explained, so the explanation after it is
        // merged into the current sense.
        if (number > 0 && rest.empty() && !entry.senses.empty()) continue;
        if (number > 0 || entry.senses.empty()) {
            // The first non-empty body line opens a sense even without a number, which guarantees
            // that senses.back() exists for the explanation lines below.
            entry.senses.emplace_back();
            explained = false;
            addTranslations(entry.senses.back().glosses, withoutTrailingNumber(rest));
            continue;
        }
        auto& sense = entry.senses.back();
        SenseRegister usage = registerOf(line);
        // The first explanation sets the register and later ones can only soften it: Offensive
        // followed by Marked ends as Marked. The flag is needed because usage starts as Plain, the
        // mildest value, and would win every comparison. mildest relies on the enum's order.
        sense.usage = explained ? mildest(sense.usage, usage) : usage;
        explained = true;
    }
    std::erase_if(entry.senses, [](const auto& sense) { return sense.glosses.empty(); });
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
        // The length is compared with the space left after the offset rather than added to it, so
        // a huge value cannot wrap around. With 100 bytes of text, offset 90 and length 20 fail
        // because only 10 remain.
        if (!offset || !length || *offset > dict.size() || *length > dict.size() - *offset) continue;
        // Comes after the range test, so a rejected line does not claim its offset and a later
        // valid one can still use it. Of several keys for one offset the first sets the entry's
        // place in the list; the headword comes from the entry's own text, not from the key.
        if (!seenOffsets.insert(*offset).second) continue;
        FreeDictEntry entry = parseEntry(dict.substr(*offset, *length));
        if (!entry.headword.empty() && !entry.senses.empty()) entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace ejdict
