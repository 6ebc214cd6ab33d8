// Reading EDICT backwards: which entries may speak for an English word.
#include "ejdict/edict_inverter.h"

#include <gtest/gtest.h>

using namespace ejdict;

namespace {

struct Evidence {
    double trusted = 0;
    double fallback = 0;
    bool common = false;
};

// What the lines say of word's gloss japanese.
Evidence evidenceOf(std::initializer_list<const char*> lines, const std::string& word, const std::string& japanese) {
    GlossTable table;
    EdictInverter inverter([](std::string_view) { return true; }, [](std::string_view, PartOfSpeech) { return true; });
    for (const char* line : lines) inverter.add(*EdictReader::parseLine(line), table);
    Evidence e;
    if (const auto* candidates = table.find(word))
        for (const auto& c : *candidates)
            if (c.japanese == japanese) e = {c.weight(), c.fallbackWeight, c.common};
    return e;
}

}  // namespace

TEST(EdictInverter, TrustsTheFirstSenseAndKeepsTheRestForWordsWithNothingElse) {
    const char* dog = "犬 [いぬ] /(n) (1) dog/(n) (2) (uk) spy/informer/(P)/";
    auto first = evidenceOf({dog}, "dog", "犬");
    EXPECT_GT(first.trusted, 0);
    EXPECT_EQ(first.fallback, 0);
    EXPECT_TRUE(first.common);

    auto later = evidenceOf({dog}, "informer", "いぬ");
    EXPECT_EQ(later.trusted, 0);
    EXPECT_GT(later.fallback, 0);
    EXPECT_FALSE(later.common);  // commonness speaks for the main sense only

    // a common entry outweighs a rare one in the same place
    EXPECT_GT(first.trusted, evidenceOf({"狗 [いぬ] /(n) dog/"}, "dog", "狗").trusted);
}

TEST(EdictInverter, RegisterAndSpellingTagsDecideWhatMaySpeak) {
    struct Case {
        const char* line;
        const char* word;
        const char* japanese;
        bool trusted;
        bool fallback;
    };
    const Case cases[] = {
        {"おしっこ /(n,vs) (col) wee-wee/pee-pee/(P)/", "wee-wee", "おしっこ", false, true},
        {"醜女 [ぶす] /(n) (derog) (uk) extremely ugly woman/", "extremely ugly woman", "ぶす", false, false},
        {"糞 [くそ] /(n) (vulg) shit/", "shit", "糞", false, false},
        {"めくら /(n) (sens) blind person/", "blind person", "めくら", false, false},
        {"ポルノ女優 /(n) (X) porn star/", "porn star", "ポルノ女優", false, false},
        {"ほざく /(v5k) (sl) to say/", "say", "ほざく", false, false},
        // an outdated kanji spelling is sound when the sense is written in kana
        {"為る [する] /(oK) (vs-i) (1) (uk) to do/to carry out/(P)/", "do", "する", true, false},
        {"為る [なる] /(oK) (v5r,vi) (1) to become/", "become", "為る", false, false},
    };
    for (const auto& c : cases) {
        auto e = evidenceOf({c.line}, c.word, c.japanese);
        EXPECT_EQ(e.trusted > 0, c.trusted) << c.line;
        EXPECT_EQ(e.fallback > 0, c.fallback) << c.line;
    }
}
