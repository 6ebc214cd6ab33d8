// The seam's addwords judges a spelling as the stage does: the shared table of cases.
#include <gtest/gtest.h>

#include "app/script_runner.h"
#include "app/word_book_ops.h"
#include "scenes/scene_fixture.h"
#include "support/word_rule_cases.h"

namespace {

// Replaces the scene fixture's dictionary and refused-word list with those of the shared table, so
// the expected ids and words come from the same place as the cases.
class AddWordsRuleTest : public scene_test::SceneFixture {
protected:
    AddWordsRuleTest() {
        std::vector<scene_test::DictionaryRow> rows;
        for (const auto& [id, word] : test_support::wordRuleDictionary()) rows.emplace_back(id, word, "意味");
        // The old database goes first, so the new one holds the shared rows and nothing else.
        std::filesystem::remove(base / "resources" / "ejdict.sqlite3");
        scene_test::writeDictionary(base / "resources" / "ejdict.sqlite3", rows);
        std::string refused;
        // One refused word per line, with CRLF line ends.
        for (const auto& w : test_support::wordRuleRefused()) refused += w + "\r\n";
        write("ignore_word.txt", refused);
        addWordBookOps(runner, e);
    }
    ScriptRunner runner;
};

TEST_F(AddWordsRuleTest, AddsWhatTheStageWouldAndListsTheRestAsMissing) {
    for (const auto& c : test_support::wordRuleCases()) {
        SCOPED_TRACE(c.what);
        const Json answer = runner.handleLine(Json{{"op", "addwords"}, {"words", {c.spelled}}}.dump());
        // A case with a word expects it under "added", in the table's form and with its id; a case
        // without one expects the spelling back under "missing" just as it was sent.
        if (c.word) {
            EXPECT_EQ(answer["added"], Json::array({Json{{"word", *c.word}, {"item_id", c.id}}}));
            EXPECT_EQ(answer["missing"], Json::array());
        } else {
            EXPECT_EQ(answer["added"], Json::array());
            EXPECT_EQ(answer["missing"], Json::array({c.spelled}));
        }
    }
}

}  // namespace
