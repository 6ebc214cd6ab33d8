/*
 * Checks English inflection in both directions: from a base word to the regular spellings it may
 * take, and from a spelling back to the bases that could have given it. Generation returns a list
 * of candidates, not one answer, so the checks ask whether a spelling is among them. Further cases
 * cover what spelling rules can't settle alone: irregular verb forms judged beside the other
 * listed forms of the same verb, irregular plurals, and the adjectives behind -ly adverbs. The
 * calls are static members of Inflector, so the tests share no state and can run in any order.
 */
#include "ejdict/inflector.h"

#include <gtest/gtest.h>

#include <algorithm>

using ejdict::Inflection;
using ejdict::Inflector;

namespace {

// Keeps the order and any duplicates but drops the other fields, so a form can be looked up by its
// text alone.
std::vector<std::string> spellings(const std::vector<ejdict::RegularForm>& forms) {
    std::vector<std::string> out;
    for (const auto& f : forms) out.push_back(f.spelling);
    return out;
}

// Membership test: position and additional candidates don't matter. An empty list also gives
// false, so a check that a wrong spelling is absent says something only beside a check that the
// right one is present.
bool offers(const std::string& base, Inflection inflection, const std::string& form) {
    auto forms = spellings(Inflector::regularForms(base, inflection));
    return std::find(forms.begin(), forms.end(), form) != forms.end();
}

}  // namespace

TEST(Inflector, RegularRulesOfferTheRightSpellingAndNotTheNaiveOne) {
    struct Case {
        const char* base;
        Inflection inflection;
        const char* right;
        const char* wrong;  // what a rule without the spelling change would give; nullptr where
                            // both spellings are offered for the word list to decide
    };
    // Rows come in contrasts. A y after a consonant changes (city, cities) but after a vowel stays
    // (day, days). A final consonant doubles after one vowel (stop, stopped) but not after two
    // (rain, raining). A silent e goes (make, making), yet the e of see and be has to stay.
    const Case cases[] = {
        {"cat", Inflection::Plural, "cats", "cates"},
        {"box", Inflection::Plural, "boxes", "boxs"},
        {"church", Inflection::Plural, "churches", "churchs"},
        {"city", Inflection::Plural, "cities", "citys"},
        {"day", Inflection::Plural, "days", "daies"},
        {"potato", Inflection::Plural, "potatoes", nullptr},  // photos
        {"quiz", Inflection::Plural, "quizzes", nullptr},     // gases
        {"fix", Inflection::ThirdPerson, "fixes", "fixs"},
        {"stop", Inflection::Past, "stopped", "stoped"},
        {"love", Inflection::Past, "loved", "loveed"},
        {"carry", Inflection::Past, "carried", "carryed"},
        {"play", Inflection::Past, "played", "plaied"},
        {"visit", Inflection::Past, "visited", "visitd"},
        {"prefer", Inflection::PastParticiple, "preferred", "preferd"},
        {"panic", Inflection::Past, "panicked", nullptr},
        {"quit", Inflection::PresentParticiple, "quitting", "quiting"},
        {"rain", Inflection::PresentParticiple, "raining", "rainning"},
        {"make", Inflection::PresentParticiple, "making", "makking"},
        {"die", Inflection::PresentParticiple, "dying", "dieing"},
        {"see", Inflection::PresentParticiple, "seeing", "seing"},
        {"be", Inflection::PresentParticiple, "being", "bing"},
        {"big", Inflection::Comparative, "bigger", "biger"},
        {"happy", Inflection::Comparative, "happier", "happyer"},
        {"large", Inflection::Superlative, "largest", "largeest"},
        {"fast", Inflection::Superlative, "fastest", "fasttest"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(offers(c.base, c.inflection, c.right)) << c.base << " -> " << c.right;
        // The null test must come before the call, because offers takes a std::string and building
        // one from a null pointer is undefined.
        if (c.wrong) {
            EXPECT_FALSE(offers(c.base, c.inflection, c.wrong)) << c.base << " -> " << c.wrong;
        }
    }
}

// The reverse direction: one form may lead to several bases, and all rule-conforming readings have
// to be found even where a form is rare.
TEST(Inflector, RareFormsReadBackToEveryBaseTheRulesAllow) {
    using I = Inflection;
    struct Case {
        const char* form;
        const char* base;
        Inflection inflection;
        bool expected;
    };
    // bused and bussed both lead back to bus, and likewise hosteled and hostelled to hostel, so
    // doubling is optional for these words. It isn't for stop, so stoped is refused. hopped must
    // not lead to hope, which just adds a d.
    const Case cases[] = {
        {"flatted", "flat", I::Past, true},           {"trialled", "trial", I::PastParticiple, true},
        {"hosteled", "hostel", I::Past, true},        {"hostelled", "hostel", I::Past, true},
        {"prettied", "pretty", I::Past, true},        {"babies", "baby", I::Plural, true},
        {"babier", "baby", I::Comparative, true},     {"midwifing", "midwife", I::PresentParticiple, true},
        {"shotgunning", "shotgun", I::PresentParticiple, true}, {"zincked", "zinc", I::Past, true},
        {"dying", "die", I::PresentParticiple, true}, {"stomachs", "stomach", I::Plural, true},
        {"drys", "dry", I::Plural, true},             {"cruellest", "cruel", I::Superlative, true},
        {"crayoned", "crayon", I::Past, true},        {"kneed", "knee", I::Past, true},
        {"bused", "bus", I::Past, true},              {"bussed", "bus", I::Past, true},
        {"drys", "dry", I::ThirdPerson, false},       // the verb's form is dries
        {"stoped", "stop", I::Past, false},           {"hopped", "hope", I::Past, false},
        {"happyer", "happy", I::Comparative, false},  {"boxs", "box", I::Plural, false},
    };
    for (const auto& c : cases) {
        auto found = Inflector::baseCandidates(c.form);
        // Base and inflection must match in the same candidate. drys shows why: it reads back to
        // dry as a plural but not as a third person, so comparing the base alone would pass
        // wrongly.
        bool has = std::any_of(found.begin(), found.end(), [&](const ejdict::BaseCandidate& b) {
            return b.base == c.base && b.inflection == c.inflection;
        });
        // Compared with the expected flag instead of plain true, so the same loop also proves that
        // the false rows are absent.
        EXPECT_EQ(has, c.expected) << c.form << " <- " << c.base;
    }
}

TEST(Inflector, PlainMarksEndingsAddedWithoutSpellingChange) {
    // sing takes its ending as it stands, and exactly one form is offered, so no doubled singging
    // appears beside it.
    auto sing = Inflector::ingForms("sing");
    ASSERT_EQ(sing.size(), 1u);
    EXPECT_TRUE(sing[0].plain);
    // The same spelling, singing, is reached from singe by dropping the e. The flag therefore
    // belongs to the pair of base and form, not to the spelling.
    auto singe = Inflector::ingForms("singe");
    auto dropped = std::find_if(singe.begin(), singe.end(), [](const auto& f) { return f.spelling == "singing"; });
    // Fatal on purpose: the next line dereferences the iterator, which is undefined at the end of
    // the list.
    ASSERT_NE(dropped, singe.end());
    EXPECT_FALSE(dropped->plain);
}

// The third argument holds the irregular forms listed for the base, including the one being
// classified. What else is in that list decides the answer.
TEST(Inflector, IrregularVerbFormsAreReadAgainstTheirSiblings) {
    using V = std::vector<Inflection>;
    const V past{Inflection::Past}, participle{Inflection::PastParticiple},
        both{Inflection::Past, Inflection::PastParticiple};
    struct Case {
        const char* form;
        const char* base;
        std::vector<std::string> forms;
        V expected;
    };
    // A lone form is not read the same way for each verb. brought serves as past and participle,
    // came is past alone because the participle equals the base, and shown is participle alone
    // because the past is the regular showed. An -ing form in the list doesn't count as a rival
    // participle: ran stays past beside running.
    const Case cases[] = {
        {"went", "go", {"went", "gone"}, past},
        {"gone", "go", {"went", "gone"}, participle},
        {"saw", "see", {"saw", "seen"}, past},
        {"swam", "swim", {"swam", "swum", "swimming"}, past},
        {"swum", "swim", {"swam", "swum", "swimming"}, participle},
        {"brought", "bring", {"brought"}, both},
        {"ran", "run", {"ran", "running"}, past},
        {"came", "come", {"came"}, past},
        {"shown", "show", {"shown"}, participle},
        {"running", "run", {"ran", "running"}, V{Inflection::PresentParticiple}},
        {"has", "have", {"had", "has"}, V{Inflection::ThirdPerson}},
        {"had", "have", {"had", "has"}, both},
    };
    // Whole vectors are compared, so a form with both readings must list the past before the
    // participle.
    for (const auto& c : cases) EXPECT_EQ(Inflector::classifyVerbForm(c.form, c.base, c.forms), c.expected) << c.form;

    // Graded forms are judged from the form alone, without base or siblings.
    EXPECT_EQ(Inflector::classifyGradedForm("better"), Inflection::Comparative);
    EXPECT_EQ(Inflector::classifyGradedForm("best"), Inflection::Superlative);
}

TEST(Inflector, DecidesWhereRegularFormsStandBesideIrregularOnes) {
    // learnt and spelt stand beside learned and spelled, and shown fills just the participle, so
    // showed is still needed. saw with seen, or left alone, replaces the regular past altogether.
    EXPECT_TRUE(Inflector::keepsRegularPast("learn", {"learnt"}));
    EXPECT_TRUE(Inflector::keepsRegularPast("spell", {"spelt"}));
    EXPECT_TRUE(Inflector::keepsRegularPast("show", {"shown"}));
    EXPECT_FALSE(Inflector::keepsRegularPast("see", {"saw", "seen"}));
    EXPECT_FALSE(Inflector::keepsRegularPast("leave", {"left"}));

    for (const char* native : {"men", "women", "wolves", "feet", "children"})
        EXPECT_TRUE(Inflector::isNativeIrregularPlural(native)) << native;
    // The refused group is wider than loan plurals such as media: busses and pence must be turned
    // down too.
    for (const char* foreign : {"camerae", "media", "busses", "pence"})
        EXPECT_FALSE(Inflector::isNativeIrregularPlural(foreign)) << foreign;
}

TEST(Inflector, AdverbBasesTryTheLikeliestAdjectiveFirst) {
    struct Case {
        const char* adverb;
        const char* base;
    };
    // Each row undoes a different change: y turned to i (happily), -ally added (basically), a lost
    // e (truly, simply), a merged l (fully). basically and typically end alike but need different
    // cuts, which is why several bases are offered.
    const Case cases[] = {{"happily", "happy"}, {"basically", "basic"}, {"typically", "typical"},
                          {"truly", "true"},    {"simply", "simple"},   {"fully", "full"},
                          {"badly", "bad"}};
    for (const auto& c : cases) {
        auto bases = Inflector::adverbBases(c.adverb);
        EXPECT_NE(std::find(bases.begin(), bases.end(), c.base), bases.end()) << c.adverb;
    }
    // The loop accepts a base at any position. Here the order itself is fixed, so a caller taking
    // the first candidate gets happy.
    EXPECT_EQ(Inflector::adverbBases("happily").front(), "happy");
    // Ending in -ly is not enough: fly must give no base at all.
    EXPECT_TRUE(Inflector::adverbBases("fly").empty());
}
