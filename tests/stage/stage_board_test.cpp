// The board in play: the break's pacing, the drop action, the animal kinds.
#include "engine/render/sprite_renderer.h"
#include "engine/core/test_clock.h"
#include "stage/animal_kinds.h"
#include "stage/liner.h"
#include "popups/popup.h"
#include "stage_fixture.h"
#include "state/data_base.h"

namespace stage_test {
namespace {

// Each test loads the level it needs, as there is no common SetUp. The helpers compare the rules'
// model with the visible blocks and can repeat that comparison in every frame of a wait.
class StageBoardTest : public StageFixture {
protected:
    // Where the rules' model and the objects on the board disagree, or "" when they agree.
    std::string disagreement() {
        // Scans column by column and returns the first mismatch as text, so a failed comparison
        // with "" prints what is wrong and in which cell.
        const StageBoard& board = stage().PuzzleData;
        const BoardModel* model = board.model();
        if (!model) return "no model";
        for (int x = 0; x < board.width(); ++x) {
            for (int y = 0; y < board.height(); ++y) {
                const BoardCell& c = model->cell(x, y);
                const BlockData* b = board(x, y).get();
                const std::string at = " at " + std::to_string(x) + "," + std::to_string(y);
                // Emptiness is compared first because the later checks read through b. Once both
                // sides agree that the cell is empty, there is nothing more to compare.
                if (c.empty() != (b == nullptr)) return (b ? "a block on an empty cell" : "a cell without block") + at;
                if (!b) continue;
                if (b->X != x || b->Y != y) return "a block that thinks it is elsewhere" + at;
                if (c.isAnimal() != (b->blockType == BlockType::Animal)) return "an animal mixed up with a letter" + at;
                if (c.isLetter() && model->text(c) != b->Alphabet) return "another letter" + at;
            }
            // Masks are checked in a loop of their own because their height may differ from the
            // board's.
            for (int y = 0; y < board.maskHeight(); ++y)
                if (model->hasMask(x, y) != (board.mask(x, y).get() != nullptr))
                    return "a mask out of step at " + std::to_string(x) + "," + std::to_string(y);
        }
        return "";
    }
    // Steps until pred holds, checking the board after every frame.
    void stepChecking(const std::function<bool()>& pred) {
        // stepUntil calls the predicate before its first step too, so the board is also compared
        // in the state the caller left it in. Running out of time is a failure.
        ASSERT_TRUE(stepUntil([&] {
            EXPECT_EQ(disagreement(), "") << "frame " << engine.time().frameCount();
            return pred();
        }));
    }
};

TEST_F(StageBoardTest, ModelAndObjectsStayInStepThroughBreakFallRiseDropAndRescue) {
    load(1);
    EXPECT_EQ(disagreement(), "");
    releaseTouch();
    // Level 1 opens with the how-to-play popup. Closing it takes some frames, so the test waits
    // until the object is gone before tapping letters.
    find("HowToPlayPopup(Clone)")->getComponent<Brisel::Popup>()->Close();
    stepChecking([&] { return find("HowToPlayPopup(Clone)") == nullptr; });

    tapCells({{0, 7}, {1, 7}, {2, 7}});  // CAT: the cat falls, the board rises once
    pressWord();
    closeTranslation();
    stepChecking([&] { return stage().GameFlg == GameLoopFlg::PlayNow; });
    ASSERT_EQ(stage().UnderArrowHeight, 0) << "the board has risen";

    // The comparison right after this call runs before any frame has passed: the new letter must
    // enter the model and the board together.
    stage().DropBlockButton();
    EXPECT_EQ(disagreement(), "");
    stepChecking([&] { return stage().GameFlg == GameLoopFlg::PlayNow; });

    // D, O, G were laid out in row 0 and the rise moved them up by one, hence row 1. The cat above
    // D is the level's one animal, so its rescue brings AnimalSum to 0.
    tapCells({{0, 1}, {1, 1}, {2, 1}});  // DOG: the cat reaches the rescue row and fades
    pressWord();
    closeTranslation();
    stepChecking([&] { return status().AnimalSum == 0; });
}

TEST_F(StageBoardTest, BreakTakesOneBlockEveryFifthOfASecondThenCleansUp) {
    load(4);
    releaseTouch();
    tapCells({{0, 7}, {1, 7}, {2, 7}, {3, 7}});  // CATS
    // The pointers are collected before the press because the clean-up empties these cells. They
    // are last read before the step that runs it.
    std::vector<BlockData*> word;
    for (int x = 0; x < 4; ++x) word.push_back(block(x, 7));
    pressWord();
    const double start = engine.time().time();  // the frame that entered Translate
    // The first block loses its picture in the very frame that starts the break; the others follow
    // at about 0.2, 0.4 and 0.6 s.
    EXPECT_TRUE(word[0]->picture()->sprite().empty());
    EXPECT_FALSE(word[1]->picture()->sprite().empty());
    EXPECT_TRUE(word[0]->gameObject().activeSelf()) << "the letter stays visible while the word breaks";

    for (size_t i = 1; i < word.size(); ++i) {
        ASSERT_TRUE(stepUntil([&] { return word[i]->picture()->sprite().empty(); }, 2));
        // Changes show up only at frame ends, so one may be seen up to a frame away from its
        // nominal time. The tiny extra term absorbs rounding.
        EXPECT_NEAR(engine.time().time() - start, 0.2 * static_cast<double>(i), engine.frameSeconds() + 1e-9);
    }
    // The letters are hidden one more interval after the last picture: 4 * 0.2 = 0.8 s.
    ASSERT_TRUE(stepUntil([&] { return !word[3]->gameObject().activeSelf(); }, 2));
    EXPECT_NEAR(engine.time().time() - start, 0.8, engine.frameSeconds() + 1e-9);
    EXPECT_EQ(stage().GameFlg, GameLoopFlg::Translate);
    step();
    EXPECT_EQ(stage().GameFlg, GameLoopFlg::BlockMove) << "the clean-up runs in the frame after";
    EXPECT_EQ(stage().EigoText, "");
    EXPECT_EQ(block(0, 7), nullptr) << "the word's blocks are gone from the board";
    // Row 6 lay below the broken word, so its D has not moved.
    EXPECT_EQ(block(0, 6)->Alphabet, "D");
}

// Level 6 starts with 5 moves and three free cells, (1, 0) to (3, 0). Three drops fill them and
// leave 2 moves; a fourth finds no cell and must cost nothing.
TEST_F(StageBoardTest, DropSpendsAMoveOnANewLetterInTheLowestFreeCell) {
    load(6);  // C A T S over * + + +
    releaseTouch();
    stage().DropBlockButton();
    BlockData* dropped = block(1, 0);
    ASSERT_NE(dropped, nullptr);
    EXPECT_EQ(dropped->blockType, BlockType::ALPHABET);
    EXPECT_EQ(dropped->Alphabet.size(), 1u);
    EXPECT_EQ(status().Hand, 4);
    EXPECT_EQ(label("Text Moves Amount"), "4");
    // With two rows, none under ground, the rows stand at -200 and -115. The start at -200 + 170 =
    // -30 is one cell above the upper row.
    EXPECT_EQ(dropped->liner()->startPosition.y, -200 + 85 * 2) << "it starts above the top row";
    ASSERT_TRUE(stepUntil([&] { return !dropped->liner()->iMove; }, 2));
    EXPECT_EQ(dropped->transform().localPosition(), stage().CellPosition(1, 0));

    stage().DropBlockButton();
    stage().DropBlockButton();
    EXPECT_NE(block(3, 0), nullptr);
    EXPECT_EQ(status().Hand, 2);
    stage().DropBlockButton();  // the board is full
    EXPECT_EQ(status().Hand, 2);

    status().Hand = 0;
    load(6);
    // Zero has to be written after the load, because the loaded level begins with its own 5 moves.
    status().Hand = 0;
    stage().DropBlockButton();  // no moves left
    EXPECT_EQ(block(1, 0), nullptr);
    EXPECT_EQ(status().Hand, 0);
}

TEST_F(StageBoardTest, AnimalsBlinkForFourHundredMillisecondsOfWallClock) {
    load(6);
    BlockData* cat = block(0, 0);
    ASSERT_EQ(cat->blockType, BlockType::Animal);
    // The kind doubles as an index into Sprites: the open-eyed picture is at kind and the blinking
    // one at kind + 1, so 26 blinks with 27.
    const int kind = static_cast<int>(cat->animalType);
    EXPECT_EQ(kind, 26) << "the first kind of level 6";
    ASSERT_TRUE(stepUntil([&] { return cat->eyechange; }, 60));
    EXPECT_EQ(cat->picture()->sprite(), cat->Sprites[static_cast<size_t>(kind + 1)]);

    // A hundred frames at time scale 0 must leave the blink running, which shows that its end does
    // not hang on scaled game time.
    engine.time().setTimeScale(0);  // game time does not end a blink
    step(100);
    EXPECT_TRUE(cat->eyechange);
    // The cast holds because the fixture's constructor installs the test clock.
    auto& clock = static_cast<engine::TestClock&>(engine.clock());
    clock.advance(std::chrono::milliseconds(400));
    step();
    EXPECT_TRUE(cat->eyechange) << "ends once the wall clock is past the end, not on it";
    clock.advance(std::chrono::milliseconds(1));
    step();
    EXPECT_FALSE(cat->eyechange);
    EXPECT_EQ(cat->picture()->sprite(), cat->Sprites[static_cast<size_t>(kind)]);
}

TEST_F(StageBoardTest, CellsAndSceneryStandOnTheGroundLine) {
    load(4);  // 7 columns, 8 rows: one row under ground
    PuzzleMain& s = stage();
    // Seven columns, 85 units apart, run from -255 to 255, so column 3 stands at x = 0.
    for (int x = 0; x < 7; ++x) EXPECT_EQ(block(x, 0)->transform().localPosition().x, -255 + 85 * x);
    EXPECT_EQ(block(0, 1)->transform().localPosition().y, -200) << "the lowest shown row sits on the ground";
    EXPECT_EQ(block(0, 0)->transform().localPosition().y, -285);
    EXPECT_EQ(find("GlassLine")->transform().localPosition(), (engine::Vec3{0, -325, -1}));
    EXPECT_EQ(find("ImgGround")->transform().localPosition(), (engine::Vec3{0, -520, -2}));
    EXPECT_EQ(find("BackPicture")->transform().localPosition(), (engine::Vec3{0, 75, 100}));
    // CellPosition works from the current columnLength, so no reload is needed. Six columns would
    // be centred at -212.5 to 212.5; in whole units they run from -213 to -213 + 425 = 212.
    s.columnLength = 6;  // an even width leans one unit to the left
    EXPECT_EQ(s.CellPosition(0, 0).x, -213);
    EXPECT_EQ(s.CellPosition(5, 0).x, 212);
}

// The fade's first frame announces the rescue even when it takes no time (an
// ad holds the time scale at 0): the rescue is counted and scored once.
TEST_F(StageBoardTest, ARescueIsAnnouncedOnceWhileAnAdHoldsItsFade) {
    load(3);
    releaseTouch();
    DataBase::bGameAdStop = true;
    step(2);  // game time stands still from here
    BlockData* cat = block(0, 2);
    ASSERT_EQ(cat->blockType, BlockType::Animal);
    // The cat is marked by hand, so the fade can be tested without playing a word first.
    cat->death = true;
    // DeathCat keeps returning true while the fade is unfinished. With time standing still alpha
    // stays at 1, so each of the three calls looks like a first frame, yet the rescue may be
    // counted once.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(stage().DeathCat());
    EXPECT_EQ(cat->alpha, 1.0f);
    EXPECT_EQ(DataBase::rescue_count, 1);
    step(3);
    // One rescue is worth 300 here. Three more frames of the same frozen fade must not add to it.
    EXPECT_EQ(status().Score, 300);
}

TEST(AnimalKindsTest, FixedForTheFirstTenLevelsAndDistinctAbove) {
    // The generator throws when called, so the fixed levels also prove that they draw no random
    // numbers.
    auto never = [](int, int) -> int { throw std::logic_error("levels 1-10 draw nothing"); };
    EXPECT_EQ(AnimalKinds::forLevel(1, never), (std::array<int32_t, 3>{4, 8, 12}));
    EXPECT_EQ(AnimalKinds::forLevel(7, never), AnimalKinds::forLevel(1, never));
    EXPECT_EQ(AnimalKinds::forLevel(9, never), (std::array<int32_t, 3>{4, 8, 18}));
    EXPECT_EQ(AnimalKinds::forLevel(10, never), (std::array<int32_t, 3>{20, 26, 32}));

    engine::Random random(3);
    for (int i = 0; i < 500; ++i) {
        // i % 30 takes the levels from 11 to 40, and the fixed seed repeats the same draws in
        // every run.
        auto k = AnimalKinds::forLevel(11 + i % 30, [&](int lo, int hi) { return random.between(lo, hi); });
        EXPECT_TRUE(k[0] != k[1] && k[0] != k[2] && k[1] != k[2]);
        // Kinds are even because the odd index after each one holds its blinking picture.
        for (int kind : k) EXPECT_TRUE(kind % 2 == 0 && kind >= 4 && kind <= 40) << kind;
    }
}

}  // namespace
}  // namespace stage_test
