// From weighted glosses to the text the translation popup shows.
#include "ejdict/gloss_table.h"
#include "ejdict/meaning_composer.h"

#include <gtest/gtest.h>

using namespace ejdict;

// cleanJapanese returns the tidied gloss, or a result that tests false when the gloss can't be
// shown. Callers must check it before use.
TEST(GlossTable, AcceptsOnlyGlossesThePopupCanShow) {
    EXPECT_EQ(GlossTable::cleanJapanese("  猫 "), "猫");
    EXPECT_EQ(GlossTable::cleanJapanese("Tシャツ"), "Tシャツ");
    EXPECT_EQ(GlossTable::cleanJapanese("Ｂ細胞"), "B細胞");  // full-width Latin as the game font has it
    // Full-width Latin letters are narrowed, but the full-width slash must stay as it is, since
    // the narrow one separates the parts of speech in the composed text.
    EXPECT_EQ(GlossTable::cleanJapanese("文字数／インチ"), "文字数／インチ");  // "/" would split the meaning
    // Refused in turn: nothing at all, no Japanese, a narrow slash, brackets like those the
    // composer puts around its own labels, grammar notation, and a text of 22 characters.
    for (const char* bad : {"", "CPU", "猫/ねこ", "〈名〉猫", "adj.1 + れば", "とても長いとても長いとても長いとても長い説明"})
        EXPECT_FALSE(GlossTable::cleanJapanese(bad)) << bad;
}

TEST(GlossTable, AddsWeightsAcrossSourcesButNotWithinOne) {
    GlossTable table;
    // The weight of one source counts once: 3 from FreeDict plus 4 from Edict gives 7. The later 2
    // from Edict adds nothing, so the sum is not 9.
    EXPECT_TRUE(table.add("cat", PartOfSpeech::Noun, "猫", 3, GlossSource::FreeDict));
    table.add("cat", PartOfSpeech::Noun, "猫", 4, GlossSource::Edict);
    table.add("cat", PartOfSpeech::Noun, "猫", 2, GlossSource::Edict);  // the same headword under another reading
    // A gloss without Japanese is reported as false and leaves the entry untouched, whatever its
    // weight.
    EXPECT_FALSE(table.add("cat", PartOfSpeech::Noun, "cat", 9, GlossSource::Edict));
    const auto* glosses = table.find("cat");
    ASSERT_NE(glosses, nullptr);
    ASSERT_EQ(glosses->size(), 1u);
    EXPECT_DOUBLE_EQ((*glosses)[0].weight(), 7.0);
}

TEST(MeaningComposer, LabelsPartsOrdersByWeightAndCapsTheGlosses) {
    GlossTable table;
    const char* nouns[] = {"番", "囲碁", "碁", "一回", "試み", "元気", "気力", "進行"};
    double weight = 3;
    // The weight drops before each call, so the nouns run from 2.9 down to 2.2. No two are equal,
    // which makes their expected order certain.
    for (const char* n : nouns) table.add("go", PartOfSpeech::Noun, n, weight -= 0.1, GlossSource::FreeDict);
    table.add("go", PartOfSpeech::Verb, "行く", 3, GlossSource::FreeDict);
    table.add("go", PartOfSpeech::Verb, "動く", 2.9, GlossSource::FreeDict);
    table.add("go", PartOfSpeech::Adverb, "かすかに", 0.5, GlossSource::Edict);  // far below the best: dropped

    // The factor doubles the verbs to 6 and 5.8, ahead of the best noun at 2.9. Of the eleven
    // glosses six remain: both verbs and the four heaviest nouns.
    auto groups = MeaningComposer::select(*table.find("go"), [](PartOfSpeech p) {
        return p == PartOfSpeech::Verb ? 2.0 : 1.0;  // WordNet meets "go" mostly as a verb
    });
    EXPECT_EQ(MeaningComposer::text(groups), "〈動〉行く、動く/〈名〉番、囲碁、碁、一回");

    // without the bonus the many strong nouns lead
    MeaningLimits two;
    // With room for two, each of the two parts gets one gloss instead of the leading part taking
    // both. The noun group comes first although 行く at 3 outweighs 番 at 2.9, so groups are not
    // ordered by their best gloss alone.
    two.maxGlosses = 2;
    EXPECT_EQ(MeaningComposer::text(MeaningComposer::select(*table.find("go"), nullptr, two)), "〈名〉番/〈動〉行く");
    // No glosses and a null factor function are both accepted and give an empty selection.
    EXPECT_TRUE(MeaningComposer::select({}, nullptr).empty());
}

TEST(MeaningComposer, FallbackGlossesServeOnlyAWordWithoutTrustedOnes) {
    GlossTable table;
    // With no trusted gloss for the word, both fallback ones are shown, heavier first.
    table.add("informer", PartOfSpeech::Noun, "いぬ", {2, GlossSource::Edict, GlossTier::Fallback});
    table.add("informer", PartOfSpeech::Noun, "密告者", {1, GlossSource::FreeDict, GlossTier::Fallback});
    EXPECT_EQ(MeaningComposer::text(MeaningComposer::select(*table.find("informer"), nullptr)), "〈名〉いぬ、密告者");

    // Fallback glosses at 9 lose to a trusted one at 1, so the tier is decided before weight. It
    // holds for the whole word: the verb goes as well, though no trusted verb exists.
    table.add("spy", PartOfSpeech::Noun, "いぬ", {9, GlossSource::Edict, GlossTier::Fallback});
    table.add("spy", PartOfSpeech::Verb, "見張る", {9, GlossSource::Edict, GlossTier::Fallback});
    // Added with a bare weight and source, a gloss counts as trusted.
    table.add("spy", PartOfSpeech::Noun, "スパイ", 1, GlossSource::FreeDict);
    EXPECT_EQ(MeaningComposer::text(MeaningComposer::select(*table.find("spy"), nullptr)), "〈名〉スパイ");
}

TEST(MeaningComposer, KatakanaLoansFollowJapaneseWordsThatAreAttested) {
    struct Gloss {
        const char* japanese;
        double weight;
        bool common;
    };
    struct Case {
        std::vector<Gloss> glosses;
        const char* expected;
    };
    // Being common lifts a Japanese word over a loan only when its weight is near enough: 家 with 5
    // against 8 passes ハウス, while 食パン with 2.8 against 7.7 stays behind パン. Glosses not lifted
    // keep their order by weight.
    const Case cases[] = {
        // a common Japanese word leads a heavier loan; an uncommon lighter one does not
        {{{"ハウス", 8, true}, {"家", 5, true}, {"家屋", 3, false}}, "〈名〉家、ハウス、家屋"},
        {{{"テレビ", 9, true}, {"電視", 3.6, false}}, "〈名〉テレビ、電視"},
        // a common word far below the loan's weight stays behind it
        {{{"パン", 7.7, true}, {"食パン", 2.8, true}}, "〈名〉パン、食パン"},
        // a heavier Japanese word leads anyway
        {{{"ブック", 3, true}, {"本", 8, false}}, "〈名〉本、ブック"},
        {{{"ペン", 4, true}}, "〈名〉ペン"},
    };
    for (const auto& c : cases) {
        // A new table for each case, because all cases use the headword "w" and their glosses
        // would otherwise pile up in one entry.
        GlossTable table;
        for (const auto& g : c.glosses)
            table.add("w", PartOfSpeech::Noun, g.japanese, {g.weight, GlossSource::Edict, GlossTier::Trusted, g.common});
        EXPECT_EQ(MeaningComposer::text(MeaningComposer::select(*table.find("w"), nullptr)), c.expected)
            << c.glosses.front().japanese;
    }
}

TEST(GlossTable, LeavesOutRefusedGlosses) {
    // Declared before the table that is given its address, so it is destroyed after it.
    auto refused = RefusedGlosses::parse("ぶす\nくそ*\n");
    GlossTable table(&refused);
    EXPECT_FALSE(table.add("dog", PartOfSpeech::Noun, "ぶす", 5, GlossSource::FreeDict));
    // The outer spaces must not hide the match: the pattern くそ* is anchored at the start, so it
    // has to be tested on the trimmed gloss.
    EXPECT_FALSE(table.add("damn", PartOfSpeech::Interjection, " くそったれ ", 5, GlossSource::Edict));
    // いぶす ends in ぶす, but a pattern without stars refuses just the whole gloss.
    EXPECT_TRUE(table.add("smoke", PartOfSpeech::Verb, "いぶす", 5, GlossSource::Edict));
    // A refused gloss leaves no empty entry behind; the word stays unknown to the table.
    EXPECT_EQ(table.find("dog"), nullptr);
}
