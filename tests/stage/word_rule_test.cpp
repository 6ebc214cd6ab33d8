// The stage's judgement of a spelling, on the shared table of cases: the
// word button's colour, the dictionary row it keeps and the spelling shown.
#include "stage/ignore_words.h"
#include "stage_fixture.h"
#include "state/data_base.h"
#include "support/word_rule_cases.h"

namespace stage_test {
namespace {

class StageWordRuleTest : public StageFixture {};

TEST_F(StageWordRuleTest, JudgesEveryCaseOfTheSharedTable) {
    std::vector<Entry> rows;
    for (const auto& [id, word] : test_support::wordRuleDictionary()) rows.push_back({id, word, "意味"});
    writeDictionary(rows);
    std::string refused;
    for (const auto& w : test_support::wordRuleRefused()) refused += w + "\r\n";
    writeResource("ignore_word", refused);
    load(1);

    for (const auto& c : test_support::wordRuleCases()) {
        SCOPED_TRACE(c.what);
        stage().EigoText = c.spelled;
        EXPECT_EQ(stage().EigoJudgement(), c.word.has_value());
        EXPECT_EQ(stage().btnFlg, c.word ? ButtonFlg::EIGO : ButtonFlg::PRESSED);
        EXPECT_EQ(DataBase::Word_item_id, c.id);
        if (c.word) {
            EXPECT_EQ(stage().TransEigoText, *c.word);
        }
    }
}

TEST(IgnoreWordsSplit, EveryCrAndLfEndsAnEntry) {
    EXPECT_EQ(IgnoreWords::split("a\r\nb\nc"), (std::vector<std::string>{"a", "", "b", "c"}));
    EXPECT_EQ(IgnoreWords::split(""), (std::vector<std::string>{""}));
}

}  // namespace
}  // namespace stage_test
