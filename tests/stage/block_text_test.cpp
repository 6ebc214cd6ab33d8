// Blocks that show a text of their own, as the layout wrote it: "QU" on one
// block, a lower-case "i". Level 6 is laid out anew for them.
#include "engine/render/world_text.h"
#include "stage_fixture.h"
#include "state/data_base.h"

namespace stage_test {
namespace {

class BlockTextTest : public StageFixture {
protected:
    void SetUp() override {
        writeResource("CSV/stage6", " QU ,i,T,E,\n*,+,+,+,");
        std::vector<Entry> words = fixtureWords();
        words.insert(words.end(), {{60, "quit", "やめる"}, {61, "quite", "かなり"}, {62, "quiz", "クイズ"},
                                   {63, "tie", "結ぶ"}});
        writeDictionary(words);
        load(6);
        releaseTouch();
    }
};

TEST_F(BlockTextTest, ABlockAddsAndTakesBackItsWholeText) {
    EXPECT_EQ(block(0, 1)->Alphabet, "QU") << "spaces around a cell are trimmed";
    EXPECT_EQ(block(0, 1)->letter()->text(), "QU");
    EXPECT_EQ(block(1, 1)->letter()->text(), "i");
    EXPECT_LT(block(0, 1)->letter()->characterSize(), block(1, 1)->letter()->characterSize())
        << "two letters shrink to stay inside the block";

    struct Tap {
        int x;
        const char* word;
        ButtonFlg verdict;
    };
    const Tap taps[] = {
        {0, "QU", ButtonFlg::PRESSED},   {1, "QUi", ButtonFlg::PRESSED}, {2, "QUiT", ButtonFlg::EIGO},
        {3, "QUiTE", ButtonFlg::EIGO},   // quite
        {3, "QUiT", ButtonFlg::EIGO},    // taken back, one block at a time
        {2, "QUi", ButtonFlg::PRESSED},  {1, "QU", ButtonFlg::PRESSED},  {0, "", ButtonFlg::NORMAL},
    };
    for (const Tap& t : taps) {
        tapCell(t.x, 1);
        EXPECT_EQ(stage().EigoText, t.word);
        EXPECT_EQ(label("EigoButton"), t.word);
        EXPECT_EQ(stage().btnFlg, t.verdict) << t.word;
    }
}

TEST_F(BlockTextTest, TheAcceptedWordScoresItsLetters) {
    tapCells({{0, 1}, {1, 1}, {2, 1}});
    pressWord();  // and the frame in which the score step counts it
    EXPECT_EQ(status().Score, 350) << "four letters on three blocks";
    EXPECT_EQ(DataBase::WordStrAddList.back(), "quit");
}

TEST_F(BlockTextTest, TheWordAssistSpendsABlockOnlyWhole) {
    struct Case {
        std::vector<std::pair<int, int>> cells;
        const char* shown;
    } cases[] = {
        {{{0, 1}}, "2 words possible"},  // quit and quite; quiz lacks a Z
        {{{2, 1}}, "1 word possible"},   // tie, with the lower-case i
    };
    for (const auto& c : cases) {
        tapCells(c.cells);
        EXPECT_EQ(label("CanWordText"), c.shown) << stage().EigoText;
        for (auto it = c.cells.rbegin(); it != c.cells.rend(); ++it) tapCell(it->first, it->second);
    }
}

TEST_F(BlockTextTest, ALetterKeyPicksABlockByItsFirstLetterInEitherCase) {
    for (char c : std::string("qIt")) {
        engine.input().injectLetter(c);
        step();
    }
    EXPECT_EQ(stage().EigoText, "QUiT");
    EXPECT_EQ(stage().btnFlg, ButtonFlg::EIGO);
}

}  // namespace
}  // namespace stage_test
