// Glosses of a related word put in another part of speech.
#include "ejdict/derived_meaning.h"

#include <gtest/gtest.h>

#include <set>

using namespace ejdict;

// Runs a table of glosses through DerivedMeaning::convert(), with the refusals beside the
// conversions they resemble, so that loosening a rule shows up as a failure.
TEST(DerivedMeaning, PutsARelatedWordsGlossInThisWordsPartOfSpeech) {
    using P = PartOfSpeech;
    const std::set<std::string> suru{"休会", "修理"};
    // Tells convert() which nouns form a verb with する. Just these two do here, so 休会 becomes 休会する
    // while 賛辞 yields nothing. The set holds std::string, hence the conversion for the lookup.
    auto takesSuru = [&](std::string_view noun) { return suru.count(std::string(noun)) > 0; };
    struct Case {
        const char* gloss;
        P from, to;
        // The word being given a meaning. Its form matters as well as the parts of speech: from
        // 変える, "alterable" gets 変えることができる but "altered" gets nothing.
        const char* english;
        const char* expected;  // empty: no safe rule
    };
    const Case cases[] = {
        {"休会", P::Noun, P::Verb, "adjourn", "休会する"},
        {"賛辞", P::Noun, P::Verb, "eulogize", ""},  // not every noun takes suru
        {"公言する", P::Verb, P::Noun, "avowal", "公言"},
        {"取り消す", P::Verb, P::Noun, "recantation", "取り消すこと"},
        {"賭ける", P::Verb, P::Noun, "bettor", "賭ける人"},
        {"大きい", P::Adjective, P::Noun, "bigness", "大きさ"},
        {"静かな", P::Adjective, P::Noun, "quietness", "静かさ"},
        {"解剖学", P::Noun, P::Adjective, "anatomical", "解剖学の"},
        {"食事", P::Noun, P::Adjective, "mealy", ""},  // not "of a meal"
        {"安い", P::Adjective, P::Verb, "cheapen", "安くする"},
        {"明らかな", P::Adjective, P::Verb, "clarify", "明らかにする"},
        {"修理する", P::Verb, P::Adjective, "repairable", "修理できる"},
        {"変える", P::Verb, P::Adjective, "alterable", "変えることができる"},
        {"変える", P::Verb, P::Adjective, "altered", ""},
        {"適切な", P::Adjective, P::Adverb, "aptly", "適切に"},
        {"互い違い", P::Adjective, P::Adverb, "alternately", ""},  // a noun, though it ends in い
        {"ハッピー", P::Adjective, P::Verb, "happify", ""},
        {"見る", P::Verb, P::Verb, "behold", "見る"},  // a synonym
    };
    for (const auto& c : cases) {
        auto made = DerivedMeaning::convert(c.gloss, c.from, c.to, c.english, takesSuru);
        // No result becomes "", so refusals and conversions share one comparison.
        EXPECT_EQ(made.value_or(""), c.expected) << c.english << " from " << c.gloss;
    }
}
