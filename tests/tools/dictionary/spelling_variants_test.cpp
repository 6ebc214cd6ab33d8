// British spellings and the American ones their regular differences give.
#include "ejdict/spelling_variants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace ejdict;

TEST(SpellingVariants, RegularDifferencesGiveTheAmericanSpelling) {
    // Some words need more than one change at once: colourised must lose its u and turn s into z
    // to reach colorized. centred moves its e as well, giving centered.
    const std::pair<const char*, const char*> cases[] = {
        {"colour", "color"},
        {"favourite", "favorite"},
        {"organise", "organize"},
        {"organising", "organizing"},
        {"organisation", "organization"},
        {"analyse", "analyze"},
        {"analysing", "analyzing"},
        {"centre", "center"},
        {"centres", "centers"},
        {"centred", "centered"},
        {"theatre", "theater"},
        {"fibre", "fiber"},
        {"catalogue", "catalog"},
        {"defence", "defense"},
        {"travelled", "traveled"},
        {"anaemia", "anemia"},
        {"manoeuvre", "maneuver"},
        {"programme", "program"},
        {"colourised", "colorized"},
    };
    for (const auto& [british, american] : cases) {
        // Candidates are guesses made by rule, so the expected spelling just has to be among them.
        auto candidates = SpellingVariants::americanCandidates(british);
        EXPECT_NE(std::find(candidates.begin(), candidates.end(), american), candidates.end()) << british;
        // The British spelling itself must not be a candidate, or a word could be paired with
        // itself.
        EXPECT_EQ(std::find(candidates.begin(), candidates.end(), british), candidates.end()) << british;
    }
    // A word that no rule touches gives an empty list, not the word unchanged.
    EXPECT_TRUE(SpellingVariants::americanCandidates("cat").empty());
}

TEST(SpellingVariants, PairsOnlyWithSpellingsTheAmericanListKnows) {
    const std::set<std::string> american{"color", "center", "organize", "hour"};
    // The predicate decides which guesses are real words. colour becomes a pair because color is
    // in the set, while honour is dropped because honor is not.
    auto pairs = SpellingVariants::pair({"colour", "centre", "organise", "acre", "honour"},
                                        [&](const std::string& w) { return american.count(w) > 0; });
    // Pairs are expected in the order of the British words given, not in that of the sorted set.
    const std::vector<SpellingPair> expected{{"colour", "color"}, {"centre", "center"}, {"organise", "organize"}};
    EXPECT_EQ(pairs, expected);  // "acre" and "honour" have no partner in the list
}
