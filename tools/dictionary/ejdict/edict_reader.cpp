/*
 * Splits EDICT lines into a headword, an optional reading and a list of senses. parse runs
 * parseLine over the text and keeps the lines that yield an entry. parseLine cuts off the head,
 * then feeds the slash-separated segments in order to a SenseBuilder, which remembers the current
 * part of speech and decides whether a segment extends the last sense or opens another. The order
 * of segments therefore carries meaning.
 */
#include "ejdict/edict_reader.h"

#include "ejdict/part_of_speech.h"
#include "ejdict/text_tools.h"

#include <algorithm>

namespace ejdict {

namespace {

bool isNumber(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// One unknown code makes the whole bracket a tag: "n,comp" is stored as a single tag, not as the
// code "n" plus a tag.
bool isPosList(std::string_view text) {
    auto codes = TextTools::split(text, ',');
    return std::all_of(codes.begin(), codes.end(), [](auto code) { return isEdictPosCode(code); });
}

struct SenseBuilder {
    std::vector<EdictSense> senses;
    std::vector<std::string> currentPos;

    // A last sense that has no gloss yet is reused for an unnumbered change, so its codes are
    // replaced rather than an empty sense left behind.
    void open(bool numbered) {
        // An unnumbered part-of-speech change after glosses also starts a sense.
        if (numbered || senses.empty() || !senses.back().glosses.empty()) senses.emplace_back();
        senses.back().posCodes = currentPos;
    }

    void addSegment(std::string_view segment) {
        std::vector<std::string> pos;
        std::vector<std::string> tags;
        bool numbered = false;
        // Consumes brackets until plain text starts: "(n) (1) cat" yields the code "n", the number
        // flag and the gloss "cat". Whatever is neither a number nor a code list becomes a tag,
        // remarks included.
        while (!segment.empty() && segment.front() == '(') {
            size_t close = segment.find(')');
            if (close == std::string_view::npos) break;
            std::string_view inner = segment.substr(1, close - 1);
            if (isNumber(inner)) {
                numbered = true;
            } else if (isPosList(inner)) {
                for (auto code : TextTools::split(inner, ',')) pos.emplace_back(code);
            } else {
                tags.emplace_back(inner);
            }
            segment = TextTools::trim(segment.substr(close + 1));
        }
        // Left alone when the segment names no codes, so "(2) shamisen" after "(n) (1) cat" is a
        // noun too.
        if (!pos.empty()) currentPos = pos;
        if (numbered || !pos.empty() || senses.empty()) open(numbered);
        auto& sense = senses.back();
        // Tags belong to the sense, not the gloss: one on a later segment also applies to the
        // glosses already collected.
        sense.tags.insert(sense.tags.end(), tags.begin(), tags.end());
        if (!segment.empty()) sense.glosses.emplace_back(segment);
    }
};

}  // namespace

bool EdictSense::hasTag(std::string_view tag) const {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

std::optional<EdictEntry> EdictReader::parseLine(std::string_view line) {
    size_t slash = line.find(" /");
    if (slash == std::string_view::npos || line.empty() || line[0] == '#') return std::nullopt;
    EdictEntry entry;
    std::string_view head = TextTools::trim(line.substr(0, slash));
    size_t bracket = head.find(" [");
    if (bracket != std::string_view::npos && head.back() == ']') {
        // Drops the two characters " [" and the closing "]". For "猫 [ねこ]" the head has 12 bytes
        // and bracket is 3, which leaves 6 bytes for the reading.
        entry.reading = head.substr(bracket + 2, head.size() - bracket - 3);
        head = head.substr(0, bracket);
    }
    entry.headword = TextTools::trim(head);
    // The file's first line describes the file under the headword "？？？".
    if (entry.headword.empty() || entry.headword.find(' ') != std::string::npos ||
        entry.headword.find("？？？") != std::string::npos)
        return std::nullopt;

    SenseBuilder builder;
    for (auto part : TextTools::split(line.substr(slash + 2), '/')) {
        auto segment = TextTools::trim(part);
        if (segment.empty() || TextTools::startsWith(segment, "EntL")) continue;
        // Must be tested before addSegment, which would store "P" as a tag of the sense.
        if (segment == "(P)") {
            entry.common = true;
            continue;
        }
        builder.addSegment(segment);
    }
    entry.senses = std::move(builder.senses);
    // Removing empty senses shifts the rest forward, so index 0 is the first sense that has a
    // gloss; EdictInverter bases its trust on that index.
    std::erase_if(entry.senses, [](const auto& sense) { return sense.glosses.empty(); });
    if (entry.senses.empty()) return std::nullopt;
    return entry;
}

std::vector<EdictEntry> EdictReader::parse(std::string_view utf8Text) {
    std::vector<EdictEntry> entries;
    for (auto line : TextTools::splitLines(utf8Text))
        if (auto entry = parseLine(line)) entries.push_back(std::move(*entry));
    return entries;
}

}  // namespace ejdict
