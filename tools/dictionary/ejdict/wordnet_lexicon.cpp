/*
 * Parses WordNet text into in-memory tables and answers questions about a lemma from them. The
 * index text gives each lemma its counts and first synset offset per part of speech, and the data
 * text gives the synsets those offsets name. related() joins the two through key(), so it finds
 * nothing until both are loaded for a part of speech; the loading order is free, since each fills
 * its own map. The exception list stands apart and takes no part in lookups.
 */
#include "ejdict/wordnet_lexicon.h"

#include "ejdict/text_tools.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace ejdict {

namespace {

std::string spaced(std::string_view lemma) {
    std::string text(lemma);
    std::replace(text.begin(), text.end(), '_', ' ');
    return text;
}

// from_chars leaves value untouched when no digits start the field, so such a field reads as 0.
// Leading zeros are plain decimal: "00001740" gives 1740, which lets padded offsets from both
// kinds of text meet in the same key.
int toInt(std::string_view field) {
    int value = 0;
    std::from_chars(field.data(), field.data() + field.size(), value);
    return value;
}

// Runs of spaces give empty pieces, which are dropped so that field numbers stay fixed. The views
// point into the caller's text and live no longer than it does.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> fields;
    for (auto field : TextTools::split(line, ' '))
        if (!field.empty()) fields.push_back(field);
    return fields;
}

}  // namespace

// Gives kParts.size() for a part of speech outside kParts; callers must test for that before using
// it as an array index.
size_t WordNetLexicon::slot(PartOfSpeech pos) {
    auto at = std::find(kParts.begin(), kParts.end(), pos);
    return at == kParts.end() ? kParts.size() : static_cast<size_t>(at - kParts.begin());
}

void WordNetLexicon::addIndex(PartOfSpeech pos, std::string_view text) {
    size_t s = slot(pos);
    if (s >= kParts.size()) return;
    for (auto line : TextTools::splitLines(text)) {
        if (line.empty() || line[0] == ' ') continue;
        auto fields = words(line);
        if (fields.size() < 4) continue;
        size_t pointers = static_cast<size_t>(toInt(fields[3]));
        // The pointer symbols push the later fields along. With 2 of them, fields 4 and 5 are
        // symbols, 6 is the sense count, 7 the tagged count and 8 the first offset, so at least 8
        // fields are needed to read field 7.
        if (fields.size() < 6 + pointers) continue;
        // The first sight of a lemma creates all four slots with default values; the parts of
        // speech not yet read keep 0 senses and offset -1.
        WordNetUse& use = lemmas_[spaced(fields[0])][s];
        use.senses = toInt(fields[2]);
        use.taggedSenses = toInt(fields[5 + pointers]);
        if (fields.size() > 6 + pointers) use.firstSynset = toInt(fields[6 + pointers]);
    }
}

namespace {

int hex(std::string_view field) {
    int value = 0;
    std::from_chars(field.data(), field.data() + field.size(), value, 16);
    return value;
}

std::optional<PartOfSpeech> dataPos(std::string_view tag) {
    if (tag == "n") return PartOfSpeech::Noun;
    if (tag == "v") return PartOfSpeech::Verb;
    // Both adjective tags lead to the one Adjective slot, so pointers with either tag look among
    // the same synsets.
    if (tag == "a" || tag == "s") return PartOfSpeech::Adjective;
    if (tag == "r") return PartOfSpeech::Adverb;
    return std::nullopt;
}

// "aglow(p)" -> "aglow"; "ice_cream" -> "ice cream"
std::string lemmaOf(std::string_view word) {
    if (size_t paren = word.find('('); paren != std::string_view::npos) word = word.substr(0, paren);
    return TextTools::toLowerAscii(spaced(word));
}

}  // namespace

void WordNetLexicon::addData(PartOfSpeech pos, std::string_view text) {
    if (slot(pos) >= kParts.size()) return;
    for (auto line : TextTools::splitLines(text)) {
        if (line.empty() || line[0] == ' ') continue;
        // The gloss is cut off first, or its words would be taken for fields.
        if (size_t bar = line.find(" | "); bar != std::string_view::npos) line = line.substr(0, bar);
        auto fields = words(line);
        if (fields.size() < 4) continue;
        Synset synset;
        // The word count is hexadecimal, unlike the pointer count below: "0a" means ten words.
        size_t count = static_cast<size_t>(hex(fields[3]));
        size_t at = 4;
        // Words come in pairs with a lex_id, hence the step of 2. With two words they sit at 4 and
        // 6, and the pointer count is at 8.
        for (size_t i = 0; i < count && at + 1 < fields.size(); ++i, at += 2) synset.words.push_back(lemmaOf(fields[at]));
        if (at >= fields.size()) continue;
        size_t pointers = static_cast<size_t>(toInt(fields[at++]));
        for (size_t i = 0; i < pointers && at + 3 < fields.size(); ++i, at += 4) {
            std::string_view symbol = fields[at];
            auto target = dataPos(fields[at + 2]);
            if (!target || (symbol != "+" && symbol != "\\")) continue;
            std::string_view ends = fields[at + 3];
            if (ends.size() != 4) continue;
            // The last field packs two hex word numbers: "0102" links word 1 here to word 2 of the
            // target, and "0000" links the whole synsets.
            synset.pointers.push_back({symbol == "+" ? WordNetRelation::Kind::Derived : WordNetRelation::Kind::Pertains,
                                       *target, toInt(fields[at + 1]), hex(ends.substr(0, 2)), hex(ends.substr(2))});
        }
        // A repeated offset keeps the synset read first.
        synsets_.emplace(key(pos, toInt(fields[0])), std::move(synset));
    }
}

std::vector<WordNetRelation> WordNetLexicon::related(std::string_view lemma, PartOfSpeech pos) const {
    std::vector<WordNetRelation> out;
    long first = use(lemma, pos).firstSynset;
    auto at = synsets_.find(key(pos, first));
    if (first < 0 || at == synsets_.end()) return out;
    const Synset& synset = at->second;
    auto own = std::find(synset.words.begin(), synset.words.end(), lemma);
    // Numbers start at 1 as in the pointers. A lemma missing from its synset gets -1, which
    // matches no source, so only whole-synset pointers (source 0) apply to it.
    int number = own == synset.words.end() ? -1 : static_cast<int>(own - synset.words.begin()) + 1;
    auto add = [&](const std::string& word, PartOfSpeech p, WordNetRelation::Kind kind) {
        if (word == lemma || word.find(' ') != std::string::npos || word.find('-') != std::string::npos) return;
        // The first entry for a word and part of speech wins. Pointers are added before synonyms,
        // so a word that is both keeps the pointer's kind.
        for (const auto& r : out)
            if (r.lemma == word && r.pos == p) return;
        out.push_back({word, p, kind});
    };
    for (const auto& pointer : synset.pointers) {
        if (pointer.source != 0 && pointer.source != number) continue;
        auto target = synsets_.find(key(pointer.pos, pointer.offset));
        if (target == synsets_.end() || target->second.words.empty()) continue;
        const auto& words = target->second.words;
        // A target of 0, or one past the end of the list, falls back to the synset's first word.
        size_t index = pointer.target > 0 && static_cast<size_t>(pointer.target) <= words.size() ? pointer.target - 1 : 0;
        add(words[index], pointer.pos, pointer.kind);
    }
    // a synonym speaks for the lemma only where this sense is its own
    // commonest one, and the synonym is met in use (its dictionaries' glosses
    // then are of this sense: "scuttle" is glossed as sinking a ship)
    for (const auto& word : synset.words)
        if (use(word, pos).firstSynset == first && use(word, pos).taggedSenses > 0)
            add(word, pos, WordNetRelation::Kind::Synonym);
    return out;
}

void WordNetLexicon::addExceptions(PartOfSpeech pos, std::string_view text) {
    for (auto line : TextTools::splitLines(text)) {
        auto fields = words(line);
        // An underscore in the form drops the whole line, but one in a base drops just that base.
        // "better good well" gives two entries, better/good and better/well.
        if (fields.size() < 2 || fields[0].find('_') != std::string_view::npos) continue;
        for (size_t i = 1; i < fields.size(); ++i)
            if (fields[i].find('_') == std::string_view::npos)
                exceptions_.push_back({std::string(fields[0]), std::string(fields[i]), pos});
    }
}

bool WordNetLexicon::contains(std::string_view lemma) const {
    return lemmas_.find(std::string(lemma)) != lemmas_.end();
}

// An unknown lemma or part of speech gives the default use: no senses and offset -1, which
// related() takes as nothing to look up.
WordNetUse WordNetLexicon::use(std::string_view lemma, PartOfSpeech pos) const {
    size_t s = slot(pos);
    auto at = lemmas_.find(std::string(lemma));
    if (at == lemmas_.end() || s >= kParts.size()) return {};
    return at->second[s];
}

}  // namespace ejdict
