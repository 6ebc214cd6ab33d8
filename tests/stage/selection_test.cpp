// Letters chosen one by one on the full board of level 4 and judged against
// the fixture dictionary.
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "stage_fixture.h"
#include "state/data_base.h"

namespace stage_test {
namespace {

using Cells = std::vector<std::pair<int, int>>;

// Cells are (column, row) pairs with row 0 at the bottom, so the first line of level 4's layout is
// row 7 and (0, 7) is its C. Letters are chosen through injected touches, while the word button is
// mostly pressed by calling the stage directly.
class SelectionTest : public StageFixture {
protected:
    void SetUp() override {
        load(4);
        releaseTouch();
    }
    // Which of the block pictures (0 plain, 1 selected, 2 in a word) the block shows.
    int pictureOf(int x, int y) {
        // The cell must hold a block, because the pointer is used without a check.
        BlockData* b = block(x, y);
        for (int i = 0; i < 3; ++i)
            if (b->picture()->sprite() == b->Sprites[static_cast<size_t>(i)]) return i;
        // -1 means the sprite is none of the three, so a comparison with 0, 1 or 2 fails instead
        // of matching by chance.
        return -1;
    }
    void cancel() {
        if (stage().btnFlg == ButtonFlg::PRESSED) stage().PressEigoButton();
        step();
    }
};

// Tapping a chosen letter again removes it when it is the newest one and does nothing otherwise,
// so a selection can be undone from its end.
TEST_F(SelectionTest, OnlyTheLastLetterCanBeTakenBack) {
    tapCells({{0, 7}, {1, 7}, {2, 7}});
    EXPECT_EQ(stage().EigoText, "CAT");
    // The middle letter shows picture 2 because C, A, T already spell fixture word 1.
    EXPECT_EQ(pictureOf(1, 7), 2);

    tapCell(1, 7);  // A is not the last letter
    EXPECT_EQ(stage().EigoText, "CAT");

    tapCell(2, 7);
    EXPECT_EQ(stage().EigoText, "CA");
    EXPECT_EQ(stage().btnFlg, ButtonFlg::PRESSED);
    // T returns to plain, while C falls back from picture 2 to 1: CA is no word, so the letters
    // that stay chosen lose the word look and the word id goes back to 0.
    EXPECT_EQ(pictureOf(2, 7), 0);
    EXPECT_EQ(pictureOf(0, 7), 1);
    EXPECT_EQ(DataBase::Word_item_id, 0);

    // A must go before C, since C is not the last letter until A has been taken back.
    tapCell(1, 7);
    tapCell(0, 7);
    EXPECT_EQ(stage().EigoText, "");
    EXPECT_EQ(label("EigoButton"), "");
    EXPECT_EQ(stage().btnFlg, ButtonFlg::NORMAL);
    EXPECT_TRUE(stage().PuzzleDataList.empty());
}

// Finding a word does not end the selection. CATS is a word, CATSH is not, and removing H makes
// CATS a word again, so the button state and the pictures of the earlier letters have to change
// both ways.
TEST_F(SelectionTest, AWordStaysOpenAndIsJudgedAnewWithEveryLetter) {
    tapCells({{0, 7}, {1, 7}, {2, 7}, {3, 7}});
    EXPECT_EQ(stage().btnFlg, ButtonFlg::EIGO);
    EXPECT_EQ(stage().TransEigoText, "cats");
    tapCell(4, 7);  // CATSH
    EXPECT_EQ(stage().btnFlg, ButtonFlg::PRESSED);
    EXPECT_EQ(pictureOf(0, 7), 1);
    tapCell(4, 7);
    EXPECT_EQ(stage().btnFlg, ButtonFlg::EIGO);
    EXPECT_EQ(pictureOf(3, 7), 2);
}

TEST_F(SelectionTest, CancelClearsASelectionThatIsNoWord) {
    tapCells({{0, 7}, {1, 7}});
    ASSERT_EQ(stage().btnFlg, ButtonFlg::PRESSED);
    // No frame is stepped after this call, so text, caption, button state, list and pictures must
    // already be reset when it returns.
    stage().PressEigoButton();
    EXPECT_EQ(stage().EigoText, "");
    EXPECT_EQ(label("EigoButton"), "");
    EXPECT_EQ(stage().btnFlg, ButtonFlg::NORMAL);
    EXPECT_TRUE(stage().PuzzleDataList.empty());
    EXPECT_FALSE(block(0, 7)->Selected);
    EXPECT_EQ(pictureOf(1, 7), 0);

    stage().PressEigoButton();  // NORMAL: nothing happens
    EXPECT_EQ(stage().GameFlg, GameLoopFlg::PlayNow);
}

TEST_F(SelectionTest, JudgementOfSelections) {
    // The fixture dictionary does hold "a" (15), "NASA" (13) and "sat" (14), so those rejections
    // come from the length rule, the spelling form and the refused list, not from absent entries.
    // For C, A, T both "cat" (1) and "Cat" (2) exist, and the lower-case entry must win. The id is
    // 0 wherever no word is expected.
    struct Case {
        const char* what;
        Cells cells;
        bool word;
        const char* spelling;
        int id;
    } cases[] = {
        {"one letter is never a word", {{1, 7}}, false, "", 0},
        {"a common word", {{0, 7}, {1, 7}, {2, 7}}, true, "cat", 1},
        {"a proper noun, as the dictionary writes it", {{3, 6}, {4, 6}, {5, 6}}, true, "Tom", 12},
        {"an acronym is held only in capitals", {{0, 5}, {1, 5}, {2, 5}, {3, 5}}, false, "", 0},
        {"a refused word", {{3, 7}, {1, 7}, {2, 7}}, false, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tapCells(c.cells);
        EXPECT_EQ(stage().btnFlg, c.word ? ButtonFlg::EIGO : ButtonFlg::PRESSED);
        EXPECT_EQ(DataBase::Word_item_id, c.id);
        if (c.word) {
            EXPECT_EQ(stage().TransEigoText, c.spelling);
        }
        // take the letters back, last first
        for (auto it = c.cells.rbegin(); it != c.cells.rend(); ++it) tapCell(it->first, it->second);
        // A leftover letter would become the start of the next case's word, so the test stops here
        // instead of reporting misleading failures.
        ASSERT_EQ(stage().EigoText, "");
    }
}

// SAT is in the dictionary, so a refusal here is due to the list alone. An entry counts in lower
// case, capitalised or all capitals; mixed case such as "sAt" or a trailing space leaves the word
// valid.
TEST_F(SelectionTest, RefusedWordListMatchesThreeFormsExactly) {
    struct Case {
        const char* entry;
        bool refused;
    } cases[] = {{"sat", true}, {"Sat", true}, {"SAT", true}, {"sAt", false}, {"sat ", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        // The assignment replaces the list that came from the fixture's ignore_word resource. Had
        // its "sat" remained, the two cases that expect a valid word would be refused as well.
        stage().ignore_word = {"", c.entry, ""};
        tapCells({{3, 7}, {1, 7}, {2, 7}});
        EXPECT_EQ(stage().btnFlg, c.refused ? ButtonFlg::PRESSED : ButtonFlg::EIGO);
        // Takes the letters back in reverse order of choosing, T, A, S, so the next entry starts
        // with an empty selection.
        tapCells({{2, 7}, {1, 7}, {3, 7}});
    }
}

TEST_F(SelectionTest, TapsThatSelectNothing) {
    // Level 4 has an animal at (5, 7), its row 0 lies under ground and its columns end at 6. The
    // last two cases tap the C that other tests can choose, so there the flag alone blocks the
    // tap.
    struct Case {
        const char* what;
        std::function<void(SelectionTest&)> arrange;
        std::pair<int, int> cell;
    } cases[] = {
        {"an animal", [](SelectionTest&) {}, {5, 7}},
        {"a letter still under ground", [](SelectionTest&) {}, {0, 0}},
        {"outside the board", [](SelectionTest&) {}, {9, 3}},
        {"while the translation window is open", [](SelectionTest& t) { t.stage().bTransWindowFlg = true; }, {0, 7}},
        {"while a popup pauses the stage", [](SelectionTest&) { DataBase::bGamePause = true; }, {0, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange(*this);
        tapCell(c.cell.first, c.cell.second);
        EXPECT_EQ(stage().EigoText, "");
        EXPECT_TRUE(stage().PuzzleDataList.empty());
        // Both flags are cleared after each case. A translation flag left on could make the pause
        // case pass for the wrong reason, and bGamePause is static, so it would outlast this test.
        stage().bTransWindowFlg = false;
        DataBase::bGamePause = false;
    }
}

TEST_F(SelectionTest, SameWordTwiceIsRecordedTwiceAndNewOnlyOnce) {
    tapCells({{1, 5}, {6, 4}});  // A T
    ASSERT_EQ(stage().btnFlg, ButtonFlg::EIGO);
    pressWord();
    EXPECT_TRUE(DataBase::Word_new_flg);
    // The move count shows whether this press was ignored: level 4 starts with 9 moves and 8 must
    // be left once the board has settled.
    stage().PressEigoButton();  // a second press while the word breaks counts nothing more
    closeTranslation();
    ASSERT_TRUE(settle());
    EXPECT_EQ(status().Hand, 8);

    // The first word took blocks from columns 1 and 6. Column 3 lost none, so its A and T are
    // still found at their original cells.
    tapCells({{3, 5}, {3, 6}});  // another A T
    ASSERT_EQ(stage().btnFlg, ButtonFlg::EIGO);
    pressWord();
    EXPECT_FALSE(DataBase::Word_new_flg);
    // Both lists grow with every use of the word, id 17 here, while Word_new_flg is true for the
    // first use alone.
    EXPECT_EQ(DataBase::WordIDAddList, (std::vector<int32_t>{17, 17}));
    EXPECT_EQ(DataBase::WordStrAddList, (std::vector<std::string>{"at", "at"}));
    EXPECT_EQ(status().Hand, 7);
}

// The word button's tint says the judgement in every frame: a word spelled
// right after a non-word is never drawn in the non-word's pink, not while
// the colours change and not while a finger holds the button down.
TEST_F(SelectionTest, TheWordButtonIsNeverPinkForAWord) {
    engine::GameObject* button = nullptr;
    engine::Image* image = nullptr;
    // The lambda captures image by reference, so it reads the image of the current case, and it
    // may run only after the pointer has been set.
    const auto pinkish = [&] {
        const engine::Color c = image->tint();
        return c.r - c.g > 0.1f;  // white, grey and the word's yellow have as much green as red
    };
    // The second case reaches its word by removal: CATSH is pink, and tapping H again leaves CATS.
    struct Case {
        const char* what;
        Cells before;              // leaves the button pink (or plain)
        std::pair<int, int> last;  // makes the word
    } cases[] = {
        {"a word after two letters that spell none", {{0, 7}, {1, 7}}, {2, 7}},
        {"a word after a longer non-word taken back", {{0, 7}, {1, 7}, {2, 7}, {3, 7}, {4, 7}}, {4, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Loading again gives the case a fresh board and a new button, which is why both pointers
        // are looked up afterwards.
        load(4);
        releaseTouch();
        button = find("EigoButton");
        ASSERT_NE(button, nullptr);
        image = button->getComponent<engine::Image>();
        ASSERT_NE(image, nullptr);
        tapCells(c.before);
        ASSERT_EQ(stage().btnFlg, ButtonFlg::PRESSED);
        step(2);  // the pink has faded in
        ASSERT_TRUE(pinkish());
        tapCell(c.last.first, c.last.second);
        ASSERT_EQ(stage().btnFlg, ButtonFlg::EIGO);
        // The check comes before the step, so frame 0 is the one in which the tap itself ended.
        for (int frame = 0; frame < 8; ++frame) {
            EXPECT_FALSE(pinkish()) << "frame " << frame << " after the word";
            step();
        }
        // a real press: down, held for some frames, up
        const auto corners = engine::RectTransform::of(*button).worldCorners();
        // The point halfway between corners 0 and 2 is converted to screen pixels, the unit in
        // which touches are injected.
        const engine::Vec2 pixel =
            engine::RectTransform::of(*button).rootCanvas()->canvasToScreen((corners[0] + corners[2]) * 0.5f);
        engine.input().injectPress(pixel.x, pixel.y);
        // tapCell lets go after one frame; this press lasts six, so the tint of a held button is
        // checked as well.
        for (int frame = 0; frame < 6; ++frame) {
            step();
            EXPECT_FALSE(pinkish()) << "frame " << frame << " of the press";
        }
        engine.input().injectRelease(pixel.x, pixel.y);
        for (int frame = 0; frame < 8; ++frame) {
            step();
            EXPECT_FALSE(pinkish()) << "frame " << frame << " after the press";
        }
        // Entering Translate proves that the touch really hit the button; otherwise the checks
        // during the press would say nothing.
        EXPECT_EQ(stage().GameFlg, GameLoopFlg::Translate);
    }
}

}  // namespace
}  // namespace stage_test
