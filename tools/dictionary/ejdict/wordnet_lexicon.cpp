#include "ejdict/wordnet_lexicon.h"

#include "ejdict/text_tools.h"

#include <algorithm>
#include <charconv>

namespace ejdict {

namespace {

std::string spaced(std::string_view lemma) {
    std::string text(lemma);
    std::replace(text.begin(), text.end(), '_', ' ');
    return text;
}

int toInt(std::string_view field) {
    int value = 0;
    std::from_chars(field.data(), field.data() + field.size(), value);
    return value;
}

std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> fields;
    for (auto field : TextTools::split(line, ' '))
        if (!field.empty()) fields.push_back(field);
    return fields;
}

}  // namespace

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
        if (fields.size() < 6 + pointers) continue;
        WordNetUse& use = lemmas_[spaced(fields[0])][s];
        use.senses = toInt(fields[2]);
        use.taggedSenses = toInt(fields[5 + pointers]);
    }
}

void WordNetLexicon::addExceptions(PartOfSpeech pos, std::string_view text) {
    for (auto line : TextTools::splitLines(text)) {
        auto fields = words(line);
        if (fields.size() < 2 || fields[0].find('_') != std::string_view::npos) continue;
        for (size_t i = 1; i < fields.size(); ++i)
            if (fields[i].find('_') == std::string_view::npos)
                exceptions_.push_back({std::string(fields[0]), std::string(fields[i]), pos});
    }
}

bool WordNetLexicon::contains(std::string_view lemma) const {
    return lemmas_.find(std::string(lemma)) != lemmas_.end();
}

WordNetUse WordNetLexicon::use(std::string_view lemma, PartOfSpeech pos) const {
    size_t s = slot(pos);
    auto at = lemmas_.find(std::string(lemma));
    if (at == lemmas_.end() || s >= kParts.size()) return {};
    return at->second[s];
}

}  // namespace ejdict
