// Desktop keys on the full board of level 4: letters pick the lowest, then
// leftmost tappable block showing them.
#include "engine/input/key_event.h"
#include "stage/block_data.h"
#include "stage_fixture.h"
#include "state/data_base.h"

namespace stage_test {
namespace {

class KeyboardPlayTest : public StageFixture {
protected:
    void SetUp() override {
        load(4);
        releaseTouch();
    }
    void type(const std::string& letters) {
        for (char c : letters) {
            engine.input().injectLetter(c);
            step();
        }
    }
    void key(engine::Key k) {
        engine.input().injectKey(k);
        step();
    }
};

TEST_F(KeyboardPlayTest, LettersPickTheLowestThenLeftmostTappableBlock) {
    type("cat");
    EXPECT_EQ(stage().EigoText, "CAT");
    ASSERT_EQ(stage().PuzzleDataList.size(), 3u);
    const std::vector<std::pair<int, int>> expected{{0, 7}, {1, 4}, {6, 4}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(stage().PuzzleDataList[i]->X, expected[i].first) << i;
        EXPECT_EQ(stage().PuzzleDataList[i]->Y, expected[i].second) << i;
    }
    EXPECT_EQ(stage().btnFlg, ButtonFlg::EIGO);

    type("z");  // the only Z blocks are in the row under ground
    EXPECT_EQ(stage().EigoText, "CAT");
}

TEST_F(KeyboardPlayTest, BackspaceTakesBackAndEnterPressesTheWordButton) {
    type("cas");
    key(engine::Key::Backspace);
    EXPECT_EQ(stage().EigoText, "CA");
    key(engine::Key::Enter);  // not a word: the button cancels
    EXPECT_EQ(stage().EigoText, "");
    EXPECT_EQ(stage().btnFlg, ButtonFlg::NORMAL);

    type("cat");
    key(engine::Key::Enter);
    EXPECT_EQ(stage().GameFlg, GameLoopFlg::Translate);
    EXPECT_TRUE(stage().bTransWindowFlg);
    type("d");  // the translation window holds the board
    EXPECT_EQ(stage().PuzzleDataList.size(), 3u);
}

TEST_F(KeyboardPlayTest, EscapeOpensThePausePopupWhichHoldsTheKeys) {
    key(engine::Key::Escape);
    step(2);
    EXPECT_TRUE(DataBase::bGamePause);
    type("c");
    EXPECT_EQ(stage().EigoText, "");
}

}  // namespace
}  // namespace stage_test
