#include "ejdict/dictionary_builder.h"

#include <cstdint>
#include <stdexcept>
#include <unordered_set>

#include "ejdict/derived_meaning.h"
#include "ejdict/edict_inverter.h"
#include "ejdict/headword_rules.h"
#include "ejdict/meaning_composer.h"
#include "ejdict/text_encoding.h"
#include "ejdict/text_tools.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace ejdict {

namespace {

// A FreeDict sense's first gloss outweighs any one EDICT entry, so it leads
// unless EDICT agrees with another of FreeDict's glosses.
constexpr double kFreeDictWeight = 4.5;
constexpr double kFurtherSenseShare = 0.25;  // of a gloss's weight in each further sense it serves
constexpr size_t kMaxNoteGroups = 3;

bool contains(const std::vector<PartOfSpeech>& parts, PartOfSpeech pos) {
    return std::find(parts.begin(), parts.end(), pos) != parts.end();
}

bool isHiragana(char32_t c) { return TextEncoding::isHiragana(c); }

// A Japanese verb ends in kana of its own (走る, 行く); a verb gloss ending
// in kanji or katakana is a noun that needs suru: 解決 -> 解決する.
std::string asVerb(const std::string& gloss) {
    char32_t last = 0;
    for (size_t pos = 0; pos < gloss.size();) last = TextEncoding::decode(gloss, pos);
    return TextEncoding::isJapanese(last) && !isHiragana(last) ? gloss + "する" : gloss;
}

}  // namespace

DictionaryBuilder::DictionaryBuilder(const DictionarySources& sources, DrawableText::Check drawable)
    : sources_(sources), drawable_(std::move(drawable)), glosses_(&sources.refused, &drawable_) {}

std::vector<DictionaryRow> DictionaryBuilder::build() {
    for (const auto& [british, american] : sources_.spellingPairs) {
        partners_.emplace(british, american);
        partners_.emplace(american, british);
    }
    collectFreeDict();
    collectEdict();
    composeOwnMeanings();
    applyGlossary();
    collectDerivedMeanings();
    shareSpellings();
    for (const auto& e : sources_.wordNet.exceptions()) irregular_[{e.pos, e.base}].push_back(e.form);
    collectCompoundForms();
    collectIrregularForms();
    collectRegularForms();
    collectUnreachedForms();
    resolveConflicts();
    collectAdverbs();

    std::map<std::string, std::string> rows;  // sorted by word
    for (const auto& [word, own] : own_) rows[word] = composeRow(word);
    for (const auto& [word, notes] : notes_)
        if (!notes.empty() && !own_.count(word)) rows[word] = composeRow(word);
    counts_.glossWords = own_.size() - counts_.derivedAdverbs;
    counts_.inflectedOnly = rows.size() - own_.size();
    counts_.curated = sources_.glossary.size();
    counts_.mendedGlosses = drawable_.mapped();
    counts_.undrawableGlosses = drawable_.refused();

    std::vector<DictionaryRow> result;
    result.reserve(rows.size());
    std::unordered_set<int> taken;
    for (auto& [word, mean] : rows)
        if (!mean.empty()) result.push_back({stableItemId(word, taken), word, std::move(mean)});
    checkDrawable(result);
    return result;
}

// Nothing reaches the player that the fonts draw as an empty box: glosses
// were mended or left out as they came in, so a character left here is in
// our own glossary, and the glossary is mended by hand.
void DictionaryBuilder::checkDrawable(const std::vector<DictionaryRow>& rows) const {
    if (!drawable_.checks()) return;
    std::string found;
    size_t count = 0;
    for (const auto& row : rows)
        for (char32_t c : drawable_.undrawable(row.mean))
            if (++count <= 20) found += "\n  " + row.word + ": " + DrawableText::encode(c) + " in " + row.mean;
    if (count > 0)
        throw std::runtime_error(std::to_string(count) +
                                 " characters of the meanings cannot be drawn by the game's fonts:" + found);
}

// A word's id comes from its spelling, not from its place in the list: the
// player's word book stores ids, and a dictionary rebuilt with words added or
// dropped must still give every stored id its own word. A clash (rare: about
// two among 90,000 words) moves the later word in byte order to the next free id.
int DictionaryBuilder::stableItemId(const std::string& word, std::unordered_set<int>& taken) {
    uint32_t hash = 2166136261u;  // FNV-1a
    for (unsigned char c : word) {
        hash ^= c;
        hash *= 16777619u;
    }
    int id = static_cast<int>(hash & 0x7FFFFFFFu);
    if (id == 0) id = 1;
    while (!taken.insert(id).second) id = id == 0x7FFFFFFF ? 1 : id + 1;
    return id;
}

// FreeDict lists an entry's senses alphabetically by their English
// explanation, so a sense's place says nothing of how common it is; a gloss
// that serves several senses is central to the word ("dog": 犬 serves the
// animal, the male and the scoundrel; "of": の serves more uses than の前).
// Within a sense the first gloss leads.
void DictionaryBuilder::collectFreeDict() {
    for (const auto& entry : sources_.freeDict) {
        auto pos = entry.posTag.empty() ? std::optional(PartOfSpeech::Other) : fromFreeDictTag(entry.posTag);
        if (!pos || !HeadwordRules::isUsable(entry.headword)) continue;
        auto& parts = freeDictParts_[entry.headword];
        if (!contains(parts, *pos)) parts.push_back(*pos);
        struct Credit {
            std::string gloss;
            double best = 0, rest = 0;  // the best sense's weight; the sum of the others'
            double weight() const { return best + kFurtherSenseShare * rest; }
        };
        std::vector<Credit> plain, marked;  // in first-seen order
        auto credit = [](std::vector<Credit>& glosses, const std::string& gloss, double w) {
            auto at = std::find_if(glosses.begin(), glosses.end(), [&](const Credit& c) { return c.gloss == gloss; });
            if (at == glosses.end()) {
                glosses.push_back({gloss, w, 0});
            } else {
                at->rest += std::min(at->best, w);
                at->best = std::max(at->best, w);
            }
        };
        for (const auto& sense : entry.senses) {
            if (sense.usage == SenseRegister::Offensive) continue;
            for (size_t g = 0; g < sense.glosses.size(); ++g) {
                const std::string& gloss = sense.glosses[g];
                credit(sense.usage == SenseRegister::Plain ? plain : marked,
                       *pos == PartOfSpeech::Verb ? asVerb(gloss) : gloss,
                       kFreeDictWeight / (1 + 0.2 * static_cast<double>(g)));
            }
        }
        for (const auto& c : plain) glosses_.add(entry.headword, *pos, c.gloss, c.weight(), GlossSource::FreeDict);
        for (const auto& c : marked)
            glosses_.add(entry.headword, *pos, c.gloss, {c.weight(), GlossSource::FreeDict, GlossTier::Fallback});
    }
}

void DictionaryBuilder::collectEdict() {
    EdictInverter inverter([this](std::string_view w) { return known(w); },
                           [this](std::string_view w, PartOfSpeech p) { return hasPos(w, p); });
    for (const auto& entry : sources_.edict) {
        inverter.add(entry, glosses_);
        for (const auto& sense : entry.senses) {
            auto note = [&](std::unordered_set<std::string>& set, std::string_view code) {
                if (std::find(sense.posCodes.begin(), sense.posCodes.end(), code) == sense.posCodes.end()) return;
                set.insert(entry.headword);
                if (sense.hasTag("uk") && !entry.reading.empty()) set.insert(entry.reading);
            };
            note(suruNouns_, "vs");
            note(naAdjectives_, "adj-na");
            note(noAdjectives_, "adj-no");
        }
    }
}

// A word no dictionary glosses takes the meaning of a word WordNet makes it
// from (adjourn from adjournment, anatomical from anatomy), put in its own
// part of speech; or of a synonym whose commonest sense is the word's own.
// Such a word still yields to a base it may be a form of (see ownWord).
void DictionaryBuilder::collectDerivedMeanings() {
    constexpr size_t kMaxGlosses = 2;
    std::vector<std::string> words;
    for (const auto& [word, size] : sources_.realWords.all())
        if (TextTools::isLowerAscii(word) && !own_.count(word) && sources_.wordNet.contains(word)) words.push_back(word);
    std::sort(words.begin(), words.end());
    auto takesSuru = [this](std::string_view noun) { return suruNouns_.count(std::string(noun)) > 0; };
    std::unordered_map<std::string, OwnMeaning> found;
    for (const auto& word : words) {
        std::vector<PartOfSpeech> parts;
        for (auto p : {PartOfSpeech::Verb, PartOfSpeech::Adjective, PartOfSpeech::Noun})
            if (sources_.wordNet.has(word, p)) parts.push_back(p);
        std::stable_sort(parts.begin(), parts.end(), [&](PartOfSpeech a, PartOfSpeech b) {
            return sources_.wordNet.use(word, a).taggedSenses > sources_.wordNet.use(word, b).taggedSenses;
        });
        OwnMeaning meaning;
        for (auto pos : parts) {
            for (const auto& relation : sources_.wordNet.related(word, pos)) {
                if (derivedWords_.count(relation.lemma)) continue;
                const MeaningGroup* from = group(relation.lemma, relation.pos);
                if (!from) continue;
                MeaningGroup made{pos, {}};
                for (const auto& gloss : from->glosses) {
                    auto converted = DerivedMeaning::convert(gloss, relation.pos, pos, word, takesSuru);
                    if (converted && made.glosses.size() < kMaxGlosses &&
                        std::find(made.glosses.begin(), made.glosses.end(), *converted) == made.glosses.end())
                        made.glosses.push_back(*converted);
                }
                if (made.glosses.empty()) continue;
                meaning.groups.push_back(std::move(made));
                break;
            }
        }
        if (meaning.groups.empty()) continue;
        meaning.text = MeaningComposer::text(meaning.groups);
        found.emplace(word, std::move(meaning));
    }
    for (auto& [word, meaning] : found) {
        own_.emplace(word, std::move(meaning));
        derivedWords_.insert(word);
    }
    counts_.derivedWords = found.size();
}

// Whether a spelling is a word of its own rather than a doubtful form of
// base: "rebound" is no past of "rebind", "feed" no past of "fee". A meaning
// made from a related word is weaker than being a form; and where our
// glossary gives the base but leaves the spelling out, its writers took it
// for the base's form ("options", "women").
bool DictionaryBuilder::overridden(const std::string& form, const std::string& base) const {
    if (!own_.count(form) || derivedWords_.count(form)) return false;
    return curated_.count(form) || !curated_.count(base);
}

bool DictionaryBuilder::known(std::string_view word) const {
    if (!HeadwordRules::isUsable(word)) return false;
    return freeDictParts_.count(std::string(word)) || sources_.realWords.contains(word) ||
           sources_.wordNet.contains(TextTools::toLowerAscii(word));
}

bool DictionaryBuilder::hasPos(std::string_view word, PartOfSpeech pos) const {
    auto at = freeDictParts_.find(std::string(word));
    if (at != freeDictParts_.end() && contains(at->second, pos)) return true;
    return sources_.wordNet.has(TextTools::toLowerAscii(word), pos);
}

// How much of WordNet's tagged use of the word falls on this part of speech:
// "go" is far more a verb than a noun, so its verb glosses lead.
double DictionaryBuilder::posBonus(std::string_view word, PartOfSpeech pos) const {
    std::string lemma = TextTools::toLowerAscii(word);
    int total = 0;
    for (auto p : WordNetLexicon::kParts) total += sources_.wordNet.use(lemma, p).taggedSenses;
    if (total == 0) return 1.0;
    return 1.0 + static_cast<double>(sources_.wordNet.use(lemma, pos).taggedSenses) / total;
}

void DictionaryBuilder::composeOwnMeanings() {
    for (const auto& [word, candidates] : glosses_.all()) {
        if (!HeadwordRules::isUsable(word)) continue;
        auto groups = MeaningComposer::select(candidates, [&](PartOfSpeech p) { return posBonus(word, p); });
        if (groups.empty()) continue;
        for (auto& g : groups) {
            std::vector<std::string> shaped;
            for (const auto& gloss : g.glosses) {
                std::string form = inPartOfSpeech(gloss, g.pos);
                if (std::find(shaped.begin(), shaped.end(), form) == shaped.end()) shaped.push_back(std::move(form));
            }
            g.glosses = std::move(shaped);
        }
        labelExpressions(word, groups);
        if (groups.empty()) continue;
        own_.emplace(word, OwnMeaning{MeaningComposer::text(groups), std::move(groups)});
    }
}

// EDICT's expressions (無用の長物 for "boondoggle", のりがよい for
// "uplifting") and FreeDict's phrases come without a part of speech, and the
// popup labels every sense. Each such gloss takes the first of the English
// word's parts of speech (its other senses', then WordNet's by use, then
// FreeDict's) that its Japanese can stand for: a verb ends like one, an
// adjective in い, な, の, た or an attributive verb (巧まざる), a noun in
// neither; an adverb or an interjection may end any way. A gloss that fits
// none of the word's parts is left out where the word has other senses
// (dolt: 間の抜けた is no noun), and otherwise goes by its own ending, as
// do the glosses of a word no source gives a part of speech (a hiragana
// exclamation being an interjection: ほう for "hoo").
void DictionaryBuilder::labelExpressions(const std::string& word, std::vector<MeaningGroup>& groups) const {
    using P = PartOfSpeech;
    auto isOther = [](const MeaningGroup& g) { return g.pos == P::Other; };
    auto other = std::find_if(groups.begin(), groups.end(), isOther);
    if (other == groups.end()) return;

    std::vector<P> parts;
    auto addPart = [&](P p) {
        if (p != P::Other && !contains(parts, p)) parts.push_back(p);
    };
    for (const auto& g : groups) addPart(g.pos);
    bool labelled = !parts.empty();
    std::string lemma = TextTools::toLowerAscii(word);
    std::vector<P> byUse(WordNetLexicon::kParts.begin(), WordNetLexicon::kParts.end());
    std::stable_sort(byUse.begin(), byUse.end(), [&](P a, P b) {
        return sources_.wordNet.use(lemma, a).taggedSenses > sources_.wordNet.use(lemma, b).taggedSenses;
    });
    for (auto p : byUse)
        if (sources_.wordNet.has(lemma, p)) addPart(p);
    if (auto at = freeDictParts_.find(word); at != freeDictParts_.end())
        for (auto p : at->second) addPart(p);

    enum class Shape { Verb, Adjective, Noun };
    auto shapeOf = [](const std::string& gloss) {
        char32_t last = 0;
        for (size_t at = 0; at < gloss.size();) last = TextEncoding::decode(gloss, at);
        static constexpr std::u32string_view verbEndings = U"うくぐすつぬぶむる";
        static constexpr std::u32string_view adjectiveEndings = U"いなのただ";
        if (verbEndings.find(last) != std::u32string_view::npos) return Shape::Verb;
        if (adjectiveEndings.find(last) != std::u32string_view::npos) return Shape::Adjective;
        return Shape::Noun;
    };
    auto fits = [](P pos, Shape shape) {
        switch (pos) {
        case P::Verb: return shape == Shape::Verb;
        case P::Adjective: return shape != Shape::Noun;
        case P::Noun:
        case P::Pronoun:
        case P::Numeral: return shape == Shape::Noun;
        default: return true;
        }
    };
    auto byEnding = [](Shape shape) {
        return shape == Shape::Verb ? P::Verb : shape == Shape::Adjective ? P::Adjective : P::Noun;
    };
    auto exclamation = [](const std::string& gloss) {  // ほー, ううん, だよね
        bool hiragana = true;
        for (size_t at = 0; at < gloss.size();) {
            char32_t c = TextEncoding::decode(gloss, at);
            hiragana &= TextEncoding::isHiragana(c) || c == U'ー';
        }
        return hiragana;
    };

    auto place = static_cast<size_t>(other - groups.begin());  // where the expressions stood
    std::vector<std::string> glosses = std::move(other->glosses);
    groups.erase(other);
    for (const auto& gloss : glosses) {
        Shape shape = shapeOf(gloss);
        std::optional<P> pos;
        for (auto p : parts)
            if (fits(p, shape)) {
                pos = p;
                break;
            }
        // a word with no part of speech anywhere keeps its glosses together
        if (!pos && parts.empty()) parts.push_back(*(pos = exclamation(gloss) ? P::Interjection : byEnding(shape)));
        if (!pos && !labelled) pos = byEnding(shape);
        if (!pos) continue;
        auto at = std::find_if(groups.begin(), groups.end(), [&](const MeaningGroup& g) { return g.pos == *pos; });
        if (at == groups.end()) {
            at = groups.insert(groups.begin() + static_cast<std::ptrdiff_t>(std::min(place, groups.size())),
                               MeaningGroup{*pos, {}});
            ++place;
        }
        if (std::find(at->glosses.begin(), at->glosses.end(), gloss) == at->glosses.end()) at->glosses.push_back(gloss);
    }
}

// The dictionaries often give the bare noun where the word is a verb or an
// adjective: 立ち聞き for "eavesdrop", 軽率 for "indiscreet", 意味的 for
// "semantically". EDICT tells which nouns take suru, na or no.
std::string DictionaryBuilder::inPartOfSpeech(const std::string& gloss, PartOfSpeech pos) const {
    char32_t last = 0;
    for (size_t at = 0; at < gloss.size();) last = TextEncoding::decode(gloss, at);
    static constexpr std::u32string_view verbEndings = U"うくぐすつぬぶむる";
    switch (pos) {
    case PartOfSpeech::Verb:
        if (verbEndings.find(last) == std::u32string_view::npos && suruNouns_.count(gloss)) return gloss + "する";
        break;
    case PartOfSpeech::Adjective:
        if (last == U'な' || last == U'い' || last == U'の' || last == U'た') break;
        if (naAdjectives_.count(gloss)) return gloss + "な";
        if (noAdjectives_.count(gloss)) return gloss + "の";
        if (TextTools::endsWith(gloss, "的")) return gloss + "な";
        break;
    case PartOfSpeech::Adverb:
        if (TextTools::endsWith(gloss, "的")) return gloss + "に";
        break;
    default: break;
    }
    return gloss;
}

bool DictionaryBuilder::OwnMeaning::has(PartOfSpeech pos) const {
    return std::any_of(groups.begin(), groups.end(), [&](const MeaningGroup& g) { return g.pos == pos; });
}

// A glossary meaning is used as written; its labelled parts ("〈動〉取り除く")
// tell how the word inflects. A meaning with a part of its own making
// ("beの過去形") spells out its notes and is shown exactly so.
void DictionaryBuilder::applyGlossary() {
    for (const auto& entry : sources_.glossary) {
        OwnMeaning own{entry.mean, {}};
        for (auto part : TextTools::split(entry.mean, '/')) {
            size_t close = part.find("〉");
            if (!TextTools::startsWith(part, "〈") || close == std::string_view::npos) {
                asWritten_.insert(entry.word);
                continue;
            }
            auto pos = fromLabel(part.substr(0, close + std::string_view("〉").size()));
            if (!pos) continue;
            MeaningGroup group{*pos, {}};
            for (auto gloss : TextTools::split(part.substr(close + std::string_view("〉").size()), "、"))
                group.glosses.emplace_back(gloss);
            own.groups.push_back(std::move(group));
        }
        // the generated meaning stays known: it tells how the word inflects in
        // a use the glossary leaves out ("water" is also a verb: watered)
        if (auto generated = own_.find(entry.word); generated != own_.end())
            generated_[entry.word] = std::move(generated->second);
        own_[entry.word] = std::move(own);
        curated_.insert(entry.word);
    }
}

// colour and color, organise and organize: one word, one meaning. The
// glossary's meaning wins, then the American spelling's.
void DictionaryBuilder::shareSpellings() {
    for (const auto& [british, american] : sources_.spellingPairs) {
        auto b = own_.find(british), a = own_.find(american);
        bool hasB = b != own_.end(), hasA = a != own_.end();
        if (!hasB && !hasA) continue;
        bool curatedB = curated_.count(british), curatedA = curated_.count(american);
        if (curatedB && curatedA) continue;
        const std::string& from = !hasB ? american : !hasA ? british : curatedB ? british : american;
        const std::string& to = from == british ? american : british;
        own_[to] = own_.at(from);
        if (curated_.count(from)) curated_.insert(to);
        if (asWritten_.count(from)) asWritten_.insert(to);
        if (derivedWords_.count(from)) derivedWords_.insert(to);
        else derivedWords_.erase(to);
        ++counts_.sharedSpellings;
    }
}

// WordNet lists the irregular forms of "man" and "grow", not of every compound
// made with them: salesmen is salesman's plural and outgrew outgrow's past
// because men and grew are. A form found so yields to a word of its own
// spelling ("rebound" is no past of "rebind").
void DictionaryBuilder::collectCompoundForms() {
    constexpr size_t kMinPrefix = 2, kMinForm = 3;
    std::unordered_map<std::string, std::vector<std::pair<std::string, PartOfSpeech>>> byForm;
    std::unordered_set<std::string> listed;
    for (const auto& e : sources_.wordNet.exceptions()) {
        listed.insert(e.form);
        if (e.form.size() >= kMinForm && TextTools::isLowerAscii(e.form) && TextTools::isLowerAscii(e.base))
            byForm[e.form].emplace_back(e.base, e.pos);
    }
    std::vector<std::string> words;
    for (const auto& [word, size] : sources_.realWords.all())
        if (TextTools::isLowerAscii(word) && !listed.count(word)) words.push_back(word);
    std::sort(words.begin(), words.end());  // the map's order is not stable
    for (const auto& word : words)
        for (size_t split = kMinPrefix; split + kMinForm <= word.size(); ++split) {
            auto at = byForm.find(word.substr(split));
            if (at == byForm.end()) continue;
            for (const auto& [base, pos] : at->second) {
                std::string compound = word.substr(0, split) + base;
                if (compound == word || !own_.count(compound)) continue;
                auto& forms = irregular_[{pos, compound}];
                if (std::find(forms.begin(), forms.end(), word) != forms.end()) continue;
                forms.push_back(word);
                compoundForms_.insert(word);
            }
        }
}


void DictionaryBuilder::collectAdverbs() {
    constexpr size_t kMaxAdverbGlosses = 4;
    for (const auto& [word, size] : sources_.realWords.all()) {
        if (!TextTools::isLowerAscii(word) || notes_.count(word) || !sources_.wordNet.has(word, PartOfSpeech::Adverb))
            continue;
        // the dictionaries gloss some adverbs with sound words or bare nouns
        // (straightforwardly: ずばずば, justly: 公正): our glossary's adjective
        // gives the plain adverb (率直に, 公正に)
        bool weak = own_.count(word) && !curated_.count(word);
        if (own_.count(word) && !weak) continue;
        for (const auto& base : Inflector::adverbBases(word)) {
            if (!own_.count(base) || (weak && !curated_.count(base))) continue;
            MeaningGroup adverbs{PartOfSpeech::Adverb, {}};
            // the glossary's adjectives first; where none of them gives an
            // adverb (統計の), the generated ones (統計的な -> 統計的に)
            for (const auto* meanings : {&own_, &generated_}) {
                auto at = meanings->find(base);
                if (at == meanings->end() || !adverbs.glosses.empty()) continue;
                for (const auto& g : at->second.groups)
                    if (g.pos == PartOfSpeech::Adjective)
                        for (const auto& gloss : g.glosses) {
                            auto adverb = DerivedMeaning::adverbOf(gloss);
                            if (adverb && adverbs.glosses.size() < kMaxAdverbGlosses &&
                                std::find(adverbs.glosses.begin(), adverbs.glosses.end(), *adverb) ==
                                    adverbs.glosses.end())
                                adverbs.glosses.push_back(*adverb);
                        }
            }
            if (adverbs.glosses.empty()) continue;
            derived_.emplace(word, OwnMeaning{MeaningComposer::text({adverbs}), {adverbs}});
            break;
        }
    }
    counts_.derivedAdverbs = derived_.size();
    for (auto& [word, meaning] : derived_) own_[word] = std::move(meaning);
    derived_.clear();
}

// How surely a base inflects as this part of speech. WordNet met "run" in
// use as a verb: all its forms count. "cat" was never met as a verb, so
// "cats" is no third person. A part of speech the base's meaning shows, or a
// verb WordNet knows only from its lists (for tenses and -ing forms, which
// cannot be mistaken for plurals), gives forms only where the spelling is
// not a word of its own: "engineered" is engineer's past, "feed" is no past
// of "fee" and "matter" no comparative of "matt".
DictionaryBuilder::NoteStrength DictionaryBuilder::noteStrength(const std::string& base, PartOfSpeech pos,
                                                                Inflection inflection) const {
    auto at = own_.find(base);
    if (at == own_.end()) return NoteStrength::None;
    // WordNet met one spelling of a pair in use and not the other (authorize
    // and authorise): the use is the word's, so both inflect alike
    auto partner = partners_.find(base);
    if (sources_.wordNet.use(base, pos).taggedSenses > 0 ||
        (partner != partners_.end() && sources_.wordNet.use(partner->second, pos).taggedSenses > 0))
        return NoteStrength::Sure;
    bool verbOnly = inflection == Inflection::Past || inflection == Inflection::PastParticiple ||
                    inflection == Inflection::PresentParticiple;
    // an adjective WordNet also knows as a noun has a plural: innocents, primitives
    if (pos == PartOfSpeech::Noun && inflection == Inflection::Plural && sources_.wordNet.has(base, pos))
        return NoteStrength::NotOverWords;
    if (at->second.has(pos) || group(base, pos) || (pos == PartOfSpeech::Verb && verbOnly && sources_.wordNet.has(base, pos)))
        return NoteStrength::NotOverWords;
    return NoteStrength::None;
}

const std::vector<std::string>* DictionaryBuilder::irregularForms(PartOfSpeech pos, const std::string& base) const {
    auto at = irregular_.find({pos, base});
    return at == irregular_.end() ? nullptr : &at->second;
}

void DictionaryBuilder::addNote(const std::string& form, Note note) {
    auto& notes = notes_[form];
    for (const auto& n : notes)
        if (n.base == note.base && n.inflection == note.inflection) return;
    notes.push_back(std::move(note));
}

void DictionaryBuilder::collectIrregularForms() {
    for (const auto& [key, forms] : irregular_) {
        const auto& [pos, base] = key;
        // "be" is its own paradigm (am, is, was, were): the glossary spells it out
        if (!TextTools::isLowerAscii(base) || (pos == PartOfSpeech::Verb && base == "be") || !own_.count(base))
            continue;
        for (const auto& form : forms) {
            if (form == base || !TextTools::isLowerAscii(form) || !sources_.realWords.contains(form)) continue;
            bool compound = compoundForms_.count(form) > 0;
            if (compound && overridden(form, base)) continue;
            std::vector<Inflection> kinds;
            if (pos == PartOfSpeech::Noun) kinds = {Inflection::Plural};
            else if (pos == PartOfSpeech::Verb) kinds = Inflector::classifyVerbForm(form, base, forms);
            else kinds = {Inflector::classifyGradedForm(form)};
            for (auto kind : kinds) {
                auto strength = noteStrength(base, pos, kind);
                if (strength == NoteStrength::Sure || (strength == NoteStrength::NotOverWords && !overridden(form, base)) ||
                    (compound && strength != NoteStrength::None)) {
                    // WordNet lists some regular spellings too (singing, ashes,
                    // programming): those are regular forms, shown as such
                    auto regular = Inflector::regularForms(base, kind);
                    bool plain = std::any_of(regular.begin(), regular.end(),
                                             [&](const RegularForm& r) { return r.spelling == form && r.plain; });
                    bool irregular = !compound && std::none_of(regular.begin(), regular.end(),
                                                               [&](const RegularForm& r) { return r.spelling == form; });
                    addNote(form, {base, kind, pos, irregular || compound, plain});
                    counts_.compoundForms += compound;
                }
            }
        }
    }
}

// A base less sure of its use (see noteStrength) gives way only to a word
// our glossary writes: "feed" is no past of "fee"; "weeding", which the
// dictionaries gloss as 除草, still is weed's -ing form.
void DictionaryBuilder::addRegular(const std::string& base, Inflection inflection, PartOfSpeech pos,
                                   bool avoidOwnWords) {
    auto strength = noteStrength(base, pos, inflection);
    if (strength == NoteStrength::None) return;
    for (const auto& form : Inflector::regularForms(base, inflection)) {
        if (form.spelling == base || !sources_.realWords.contains(form.spelling)) continue;
        if (avoidOwnWords && overridden(form.spelling, base)) continue;
        bool weak = strength == NoteStrength::NotOverWords && overridden(form.spelling, base);
        if (weak && curated_.count(form.spelling)) continue;
        addNote(form.spelling, {base, inflection, pos, false, form.plain, weak});
    }
}

void DictionaryBuilder::collectRegularForms() {
    for (const auto& [base, own] : own_) {
        if (base.size() < 2 || !TextTools::isLowerAscii(base)) continue;
        if (curated_.count(base) && own.groups.empty()) continue;  // "am", "was": no base of anything
        std::vector<PartOfSpeech> parts;
        for (auto p : WordNetLexicon::kParts)
            if (sources_.wordNet.has(base, p) || own.has(p)) parts.push_back(p);

        if (contains(parts, PartOfSpeech::Noun)) {
            const auto* plurals = irregularForms(PartOfSpeech::Noun, base);
            bool native = plurals && std::any_of(plurals->begin(), plurals->end(),
                                                 [](const auto& f) { return Inflector::isNativeIrregularPlural(f); });
            if (!native) addRegular(base, Inflection::Plural, PartOfSpeech::Noun, false);
        }

        if (contains(parts, PartOfSpeech::Verb)) {
            const auto* forms = irregularForms(PartOfSpeech::Verb, base);
            bool irregularS = false, irregularIng = false;
            // WordNet lists British doublings (travelling) as irregular: the
            // regular spellings beside them (traveling) stay forms too
            auto regular = [&](const std::string& f, Inflection kind) {
                auto spellings = Inflector::regularForms(base, kind);
                bool doubled = kind == Inflection::PresentParticiple && f == base + base.back() + "ing";  // dialling
                return doubled || std::any_of(spellings.begin(), spellings.end(),
                                              [&](const RegularForm& r) { return r.spelling == f; });
            };
            if (forms)
                for (const auto& f : *forms) {
                    auto kinds = Inflector::classifyVerbForm(f, base, *forms);
                    irregularS |= kinds == std::vector{Inflection::ThirdPerson} && !regular(f, Inflection::ThirdPerson);
                    irregularIng |= kinds == std::vector{Inflection::PresentParticiple} &&
                                    !regular(f, Inflection::PresentParticiple);
                }
            if (!irregularS) addRegular(base, Inflection::ThirdPerson, PartOfSpeech::Verb, false);
            if (!irregularIng) addRegular(base, Inflection::PresentParticiple, PartOfSpeech::Verb, false);
            // beside an irregular past, a regular spelling that is a word of its
            // own is that word ("seed" is no past of "see"); "lied" still is
            bool avoid = forms && !Inflector::keepsRegularPast(base, *forms);
            addRegular(base, Inflection::Past, PartOfSpeech::Verb, avoid);
            addRegular(base, Inflection::PastParticiple, PartOfSpeech::Verb, avoid);
        }

        bool adjective = contains(parts, PartOfSpeech::Adjective);
        bool adverb = contains(parts, PartOfSpeech::Adverb) && !TextTools::endsWith(base, "ly");
        if ((adjective || adverb) && !irregularForms(PartOfSpeech::Adjective, base) &&
            !irregularForms(PartOfSpeech::Adverb, base)) {
            PartOfSpeech pos = adjective ? PartOfSpeech::Adjective : PartOfSpeech::Adverb;
            addRegular(base, Inflection::Comparative, pos, false);
            addRegular(base, Inflection::Superlative, pos, false);
        }
    }
}

// SCOWL lists rare forms the rules above do not reach: "trialled" and
// "cruellest" (the British doubled l), "zincked", "stomachs". A word of the
// common lists still without a row is read back to its base and becomes
// its form as surely as a form the rules reach (see noteStrength): with
// the base's sense in the form's part of speech where it has one. It stays
// out where the base has no such use at all (chickened: chicken is no verb
// anywhere) or where its sense is a refused one.
void DictionaryBuilder::collectUnreachedForms() {
    constexpr int kCommonSize = 35;
    std::vector<std::string> words;
    for (const auto& [word, size] : sources_.realWords.all()) {
        if (size > kCommonSize || !TextTools::isLowerAscii(word) || curated_.count(word)) continue;
        if (auto at = notes_.find(word); at == notes_.end() || at->second.empty()) words.push_back(word);
    }
    std::sort(words.begin(), words.end());
    auto refused = [&](const std::string& base, PartOfSpeech pos) {
        const MeaningGroup* g = group(base, pos);
        if (!g) g = own_.at(base).groups.empty() ? nullptr : &own_.at(base).groups.front();
        return g && std::any_of(g->glosses.begin(), g->glosses.end(),
                                [&](const std::string& gloss) { return sources_.refused.refuses(gloss); });
    };
    for (const auto& word : words) {
        bool found = false;
        // a word the dictionaries gloss on its own is read back only to a base
        // our glossary writes (busing: bus), and never beside an irregular
        // past ("seed" is no past of "see")
        bool ownWord = own_.count(word) > 0;
        for (const auto& c : Inflector::baseCandidates(word)) {
            if (!own_.count(c.base) || (ownWord && !curated_.count(c.base))) continue;
            if (ownWord && (c.inflection == Inflection::Past || c.inflection == Inflection::PastParticiple))
                if (const auto* forms = irregularForms(PartOfSpeech::Verb, c.base);
                    forms && !Inflector::keepsRegularPast(c.base, *forms))
                    continue;
            std::vector<PartOfSpeech> parts;
            switch (c.inflection) {
            case Inflection::Plural: parts = {PartOfSpeech::Noun}; break;
            case Inflection::Comparative:
            case Inflection::Superlative: parts = {PartOfSpeech::Adjective, PartOfSpeech::Adverb}; break;
            default: parts = {PartOfSpeech::Verb}; break;
            }
            // mouse and wolf have their own plurals: mouses and wolfs are verbs
            if (c.inflection == Inflection::Plural)
                if (const auto* plurals = irregularForms(PartOfSpeech::Noun, c.base);
                    plurals && std::any_of(plurals->begin(), plurals->end(),
                                           [](const auto& f) { return Inflector::isNativeIrregularPlural(f); }))
                    continue;
            // as above: a part of speech WordNet or the base's own meaning knows,
            // not only one our glossary replaced ("sleeks" is no plural of sleek)
            auto knows = [&](PartOfSpeech pos) { return sources_.wordNet.has(c.base, pos) || own_.at(c.base).has(pos); };
            for (auto pos : parts)
                if (knows(pos) && noteStrength(c.base, pos, c.inflection) != NoteStrength::None &&
                    !refused(c.base, pos)) {
                    addNote(word, {c.base, c.inflection, pos, false, c.plain});
                    found = true;
                    break;
                }
        }
        counts_.unreachedForms += found;
    }
}

// "singing" is sing + ing; that it could also be "singe" without its e is
// a coincidence of spelling: a plain derivation beats a changed one. A
// weak reading over a word of its own yields to any other: "shoes" is
// shoe's plural, not that of sho (a Japanese mouth organ); "netting" net's.
void DictionaryBuilder::resolveConflicts() {
    for (auto& [form, notes] : notes_) {
        std::vector<Note> kept;
        bool anyFirm = std::any_of(notes.begin(), notes.end(), [](const Note& n) { return !n.weak; });
        for (const auto& n : notes) {
            bool beaten = (n.weak && anyFirm) ||
                          (!n.irregular && !n.plain &&
                           std::any_of(notes.begin(), notes.end(), [&](const Note& other) {
                               return !other.irregular && other.plain && other.inflection == n.inflection &&
                                      other.base != n.base;
                           }));
            if (!beaten) kept.push_back(n);
        }
        notes = std::move(kept);
    }
}

// The base's meaning a form shows after its note: the base's first sense in
// the part of speech the form inflects ("leaves": 葉 of leaf, 去る of leave),
// else, for a verb form, its first sense if that is a noun the verb is made
// from (branded: ブランド) or the verb made from its adjective, for a plural
// that of an adjective WordNet also knows as a noun (innocents). None where the base has no sense the form can
// stand for.
std::string DictionaryBuilder::baseMeaning(const std::string& base, PartOfSpeech pos) const {
    constexpr size_t kMaxBaseGlosses = 3;
    auto at = own_.find(base);
    if (at == own_.end() || at->second.groups.empty()) return {};
    // of a base our glossary writes, only a verb sense it left out is taken
    // from the dictionaries (water: 水をやる); its other senses are its own,
    // so "upper" is no comparative of up, "hes" no plural of 同氏
    const MeaningGroup* found = pos == PartOfSpeech::Verb || !curated_.count(base) ? group(base, pos) : nullptr;
    if (!found)
        for (const auto& g : at->second.groups)
            if (g.pos == pos) found = found ? found : &g;
    PartOfSpeech first = at->second.groups.front().pos;
    if (!found && ((pos == PartOfSpeech::Verb && first == PartOfSpeech::Noun) ||
                   (pos == PartOfSpeech::Noun && first == PartOfSpeech::Adjective && sources_.wordNet.has(base, pos))))
        found = &at->second.groups.front();
    // a verb made from the adjective, as Japanese makes it: smoothed from
    // 滑らかな (滑らかにする), dulled from 鈍い (鈍くする)
    MeaningGroup made{PartOfSpeech::Verb, {}};
    if (!found && pos == PartOfSpeech::Verb && first == PartOfSpeech::Adjective) {
        auto takesSuru = [this](std::string_view noun) { return suruNouns_.count(std::string(noun)) > 0; };
        for (const auto& gloss : at->second.groups.front().glosses)
            if (auto verb = DerivedMeaning::convert(gloss, PartOfSpeech::Adjective, PartOfSpeech::Verb, base, takesSuru);
                verb && made.glosses.size() < 2)
                made.glosses.push_back(*verb);
        if (!made.glosses.empty()) found = &made;
    }
    if (!found) return {};
    MeaningGroup shown{found->pos, {}};
    for (size_t i = 0; i < found->glosses.size() && i < kMaxBaseGlosses; ++i) shown.glosses.push_back(found->glosses[i]);
    return MeaningComposer::text({shown});
}

// The word's first sense in a part of speech: the glossary's, else the
// generated meaning's that the glossary replaced.
const MeaningGroup* DictionaryBuilder::group(const std::string& word, PartOfSpeech pos) const {
    for (const auto* meanings : {&own_, &generated_}) {
        auto at = meanings->find(word);
        if (at == meanings->end()) continue;
        for (const auto& g : at->second.groups)
            if (g.pos == pos) return &g;
    }
    return nullptr;
}

std::string DictionaryBuilder::composeRow(const std::string& word) const {
    struct NoteGroup {
        std::string base;
        PartOfSpeech pos;
        bool irregular = false;
        int use = 0;
        std::vector<Inflection> kinds;
    };
    if (asWritten_.count(word)) return own_.at(word).text;
    std::vector<NoteGroup> groups;
    // a word our glossary gives no adjective or adverb sense is no
    // comparative: "broker" is no more broke, "bother" no more both
    bool graded = !curated_.count(word) || own_.at(word).has(PartOfSpeech::Adjective) ||
                  own_.at(word).has(PartOfSpeech::Adverb);
    if (auto at = notes_.find(word); at != notes_.end())
        for (const auto& n : at->second) {
            if (!graded && (n.inflection == Inflection::Comparative || n.inflection == Inflection::Superlative))
                continue;
            auto g = std::find_if(groups.begin(), groups.end(),
                                  [&](const NoteGroup& x) { return x.base == n.base && x.pos == n.pos; });
            if (g == groups.end()) {
                groups.push_back({n.base, n.pos, false, sources_.wordNet.use(n.base, n.pos).taggedSenses, {}});
                g = groups.end() - 1;
            }
            g->irregular |= n.irregular;
            if (std::find(g->kinds.begin(), g->kinds.end(), n.inflection) == g->kinds.end())
                g->kinds.push_back(n.inflection);
        }
    for (auto& g : groups) std::sort(g.kinds.begin(), g.kinds.end());
    std::sort(groups.begin(), groups.end(), [](const NoteGroup& a, const NoteGroup& b) {
        return std::make_tuple(-a.use, a.kinds.front(), a.base) < std::make_tuple(-b.use, b.kinds.front(), b.base);
    });
    // One note per base, in its commonest use that the base has a sense
    // for: "leaves" is leave's third person, and leaf's plural; not also the
    // plural of a leave of absence. "his" is no plural of "hi", "mined" no
    // past of the pronoun, "cracker" no comparative of a crack.
    // Our glossary's order of a base's senses tells its commonest use:
    // "ducks" is first the plural of アヒル, though WordNet met the verb more.
    auto glossaryRank = [&](const NoteGroup& g) {
        if (!curated_.count(g.base)) return size_t{0};
        const auto& senses = own_.at(g.base).groups;
        auto at = std::find_if(senses.begin(), senses.end(), [&](const MeaningGroup& m) { return m.pos == g.pos; });
        return static_cast<size_t>(at - senses.begin());
    };
    std::vector<NoteGroup> firsts;
    for (size_t i = 0; i < groups.size(); ++i) {
        if (std::any_of(firsts.begin(), firsts.end(), [&](const NoteGroup& f) { return f.base == groups[i].base; }))
            continue;
        const NoteGroup* best = nullptr;
        for (size_t j = i; j < groups.size(); ++j)
            if (groups[j].base == groups[i].base && !baseMeaning(groups[j].base, groups[j].pos).empty() &&
                (!best || glossaryRank(groups[j]) < glossaryRank(*best)))
                best = &groups[j];
        if (best) firsts.push_back(*best);
    }
    groups = std::move(firsts);
    if (groups.size() > kMaxNoteGroups) groups.resize(kMaxNoteGroups);

    auto noteText = [](const NoteGroup& g) {
        std::string text = g.base + "の";
        for (size_t i = 0; i < g.kinds.size(); ++i) text += (i > 0 ? "・" : "") + labelOf(g.kinds[i]);
        return text;
    };
    // An irregular form is first of all its base's form (saw, left, found),
    // and so is a regular one our glossary does not write ("cats", and
    // "weeding" though FreeDict glosses it 除草): a learner sees first which
    // common word it comes from. "building" and "meaning", which the
    // glossary writes, are first of all themselves.
    bool notesFirst = !curated_.count(word) ||
                      std::any_of(groups.begin(), groups.end(), [](const NoteGroup& g) { return g.irregular; });
    auto at = own_.find(word);
    std::string own = at == own_.end() ? std::string() : at->second.text;
    // After the notes, a generated meaning adds only other uses: "saw" is also
    // a tool, but "teeth" as a plural noun is tooth's plural, not 鑢目.
    if (notesFirst && !groups.empty() && at != own_.end() && !curated_.count(word) && !at->second.groups.empty()) {
        std::vector<MeaningGroup> others;
        for (const auto& g : at->second.groups)
            if (g.pos != PartOfSpeech::Other &&
                std::none_of(groups.begin(), groups.end(), [&](const NoteGroup& n) { return n.pos == g.pos; }))
                others.push_back(g);
        // a plain form our glossary leaves to its base shows that base alone
        // ("canceling" is no storehouse, as one EDICT entry has it)
        bool plainFormOfCurated = std::none_of(groups.begin(), groups.end(), [](const NoteGroup& g) { return g.irregular; }) &&
                                  std::any_of(groups.begin(), groups.end(), [&](const NoteGroup& g) { return curated_.count(g.base) > 0; });
        own = plainFormOfCurated ? std::string() : MeaningComposer::text(others);
    }

    // The popup shows about four lines: each part of the meaning starts one,
    // and a long part wraps. Parts are taken in order while they fit; a
    // form's first note and its base's meaning always stay.
    // A note and its base's meaning go together, or not at all.
    std::vector<std::vector<std::string>> chunks;
    auto addOwn = [&] {
        for (auto part : TextTools::split(own, '/'))
            if (!part.empty()) chunks.push_back({std::string(part)});
    };
    if (!notesFirst) addOwn();
    for (const auto& g : groups) chunks.push_back({noteText(g), baseMeaning(g.base, g.pos)});
    if (notesFirst) addOwn();

    std::vector<std::string> shown;
    size_t lines = 0;
    for (size_t i = 0; i < chunks.size(); ++i) {
        std::vector<std::string> fresh;
        size_t needed = 0;
        // criteria: criterion's meaning and its own are one (基準)
        for (const auto& part : chunks[i])
            if (std::find(shown.begin(), shown.end(), part) == shown.end()) {
                needed += popupLines(part);
                fresh.push_back(part);
            }
        bool firstNote = notesFirst && !groups.empty() && i == 0;
        // a second base with the same meaning adds only its note: "axes" is
        // ax's plural with おの, and axe's plural says nothing more
        if (!firstNote && chunks[i].size() > 1 && fresh.size() == 1 && fresh.front() == chunks[i].front()) continue;
        if (!firstNote && !shown.empty() && lines + needed > kPopupLines) break;
        shown.insert(shown.end(), fresh.begin(), fresh.end());
        lines += needed;
    }
    std::string mean;
    for (const auto& part : shown) mean += (mean.empty() ? "" : "/") + part;
    return mean;
}

// The lines a part of a meaning takes in the popup: about 17 Japanese
// characters a line, Latin letters and digits at half that width.
size_t DictionaryBuilder::popupLines(std::string_view part) {
    constexpr double kLineWidth = 17.0;
    double width = 1;  // the "/" that ends a part
    for (size_t at = 0; at < part.size();) width += TextEncoding::decode(part, at) < 0x80 ? 0.55 : 1.0;
    return static_cast<size_t>((width + kLineWidth - 1) / kLineWidth);
}

}  // namespace ejdict
