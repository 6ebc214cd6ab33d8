// How a stage ends other than by a win: the out-of-moves offer declined or
// taken, a time limit running out, and stages that cannot start at all.
#include <fstream>

#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "popups/popup.h"
#include "stage_fixture.h"
#include "state/data_base.h"

namespace stage_test {
namespace {

// Adds the road to zero moves that both offer tests take, and two lookups by the name of the
// popup's clone. offer() returns null while that popup is not there, so a test asserts it before
// calling Close().
class StageOutcomeTest : public StageFixture {
protected:
    // Level 3: CAT costs the only move and drops the left cat into the rescue row.
    void spendTheLastMove() {
        // The start window has to be left before the board takes taps, and the translation window
        // closed before play goes on. The offer then shows itself by setting bGamePause.
        load(3);
        releaseTouch();
        tapCells({{0, 3}, {1, 3}, {2, 3}});
        pressWord();
        closeTranslation();
        ASSERT_TRUE(stepUntil([&] { return DataBase::bGamePause; }));
    }
    bool losePopupOpen() { return find("LosePopup(Clone)") != nullptr; }
    Brisel::Popup* offer() {
        engine::GameObject* popup = find("Moves0Popup(Clone)");
        return popup ? popup->getComponent<Brisel::Popup>() : nullptr;
    }
};

TEST_F(StageOutcomeTest, OutOfMovesOfferDeclinedLosesInTheFrameAfterThePauseClears) {
    spendTheLastMove();
    PuzzleMain& s = stage();
    EXPECT_EQ(status().Hand, 0);
    EXPECT_EQ(status().Animal1OK, 1);
    EXPECT_FALSE(s.Moves0AdFlg);
    ASSERT_NE(offer(), nullptr);
    step(30);
    EXPECT_FALSE(losePopupOpen()) << "the offer holds the loss while it is open";
    EXPECT_EQ(s.GameFlg, GameLoopFlg::PlayNow);

    offer()->Close();  // the decline button clears the pause
    // Close() itself opens nothing: the loss is decided in the frame that follows, so this check
    // has to come before step().
    EXPECT_FALSE(losePopupOpen());
    step();
    EXPECT_TRUE(losePopupOpen());
    EXPECT_EQ(s.GameFlg, GameLoopFlg::PlayEnd);
    EXPECT_FALSE(engine::Prefs::store().hasKey("CREATE_WORD")) << "a lost stage stores no words";
}

TEST_F(StageOutcomeTest, OutOfMovesOfferTakenRestoresMovesTimeAndRescueScore) {
    spendTheLastMove();
    // CAT gave 200 and the one rescue 300; the reward later keeps only the 300.
    EXPECT_EQ(status().Score, 200 + 300);
    // Any value other than 60 does here, so the 60 expected below can only have been written by
    // the reward.
    status().currentTime = 12.5f;

    ASSERT_NE(offer(), nullptr);
    DataBase::AdRewordOK = true;  // the rewarded video has been watched
    step();
    EXPECT_FALSE(DataBase::AdRewordOK) << "the offer takes the reward";
    EXPECT_FALSE(DataBase::bGamePause);
    step(5);
    EXPECT_EQ(status().Hand, 10);
    EXPECT_EQ(status().currentTime, 60.0f);
    EXPECT_EQ(status().Score, 300) << "the score starts again from the rescue points";
    EXPECT_EQ(label("Text Moves Amount"), "10");
    EXPECT_EQ(label("Score Amount"), "300");
    EXPECT_FALSE(losePopupOpen());
    EXPECT_EQ(stage().GameFlg, GameLoopFlg::PlayNow);

    // out of moves a second time: no second offer, the loss comes at once
    status().Hand = 0;
    step();
    EXPECT_TRUE(losePopupOpen());
}

TEST_F(StageOutcomeTest, RewardKeepsTenOrMoreMoves) {
    // The fifth argument is the move count. Twelve is above the ten that the reward grants, so it
    // stays instead of dropping to ten. The local hides the fixture's status(), and no stage is
    // loaded.
    StageStatus status(0, 0, 0, 0, 12, 3, 1000, 0, 60);
    status.AdRewordUpdate();
    EXPECT_EQ(status.Hand, 12);
}

TEST_F(StageOutcomeTest, TimedStageRunsOutThenOffersThenLoses) {
    load(2);
    PuzzleMain& s = stage();
    EXPECT_EQ(label("StageText"), "Level 2\r\nLet's rescue 1 animal.\r\nTime limit: 2 seconds");
    EXPECT_EQ(label("TimeText"), "00:02") << "the start shows the time once, one frame spent";
    step(64);
    // The text says 2 seconds but the clock starts at 3.0: the one frame spent at load leaves
    // 2.984, shown as 00:02, and the 64 frames stepped since have taken nothing off.
    EXPECT_EQ(s.StatusData->currentTime, 3.0f - 1 / 64.0f) << "the clock waits for the start window";

    releaseTouch();
    ASSERT_TRUE(stepUntil([&] { return DataBase::bGamePause; }, 5));
    EXPECT_EQ(s.StatusData->currentTime, 0.0f);
    EXPECT_EQ(label("TimeText"), "00:00");
    ASSERT_NE(offer(), nullptr);

    offer()->Close();
    step();
    EXPECT_NE(find("LosePopup(Clone)"), nullptr);
    EXPECT_EQ(s.GameFlg, GameLoopFlg::PlayEnd);
}

TEST_F(StageOutcomeTest, AnAdOnScreenStopsTheClockAndTheBreak) {
    load(2);
    releaseTouch();
    step(10);
    DataBase::bGameAdStop = true;
    step(2);  // the time scale takes effect from the next frame
    // Read once the scale has dropped to zero, so it is the frozen value; at normal speed the 120
    // frames below would take off 1.875 seconds.
    const float left = status().currentTime;
    step(120);
    EXPECT_EQ(status().currentTime, left);
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    DataBase::bGameAdStop = false;
    step(3);
    EXPECT_LT(status().currentTime, left);
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
}

TEST_F(StageOutcomeTest, NextButtonWrapsAfterLevelEleven) {
    load(6);
    // Only the first pair spells out its type; the others take it from there. The pair 12 to 1
    // shows that a level past eleven wraps too.
    for (auto [from, to] : {std::pair{3, 4}, {10, 11}, {11, 1}, {12, 1}}) {
        DataBase::playLevel = from;
        stage().NextButton();
        EXPECT_EQ(DataBase::playLevel, to) << from;
    }
}

TEST_F(StageOutcomeTest, TimerShowsWholeMinutesAndSeconds) {
    load(2);
    // left is the time after the frame is taken off, and it is cut down to whole seconds: 59.9
    // shows 00:59 and 0.01 shows 00:00. Below zero the display stays at 00:00.
    struct Case {
        float left;
        const char* shown;
    } cases[] = {{60.5f, "01:00"}, {60.0f + 1 / 64.0f, "01:00"}, {59.9f, "00:59"}, {0.01f, "00:00"}, {-3, "00:00"}};
    for (const auto& c : cases) {
        stage().StatusData->currentTime = c.left + 1 / 64.0f;  // one frame is taken off first
        stage().RemainTimerFunction();
        EXPECT_EQ(label("TimeText"), c.shown) << c.left;
    }
}

TEST_F(StageOutcomeTest, StagesThatCannotStartAreRefusedSafely) {
    struct Case {
        int level;
        const char* logged;
    } cases[] = {
        {5, "stage 5 cannot start: CSV/stage5 line 3"},  // a line break after the last row
        {7, "stage 7 cannot start: CSV/StageListData"},  // no row for the level
    };
    for (const auto& c : cases) {
        engine::Log::clear();
        load(c.level);
        PuzzleMain& s = stage();
        EXPECT_FALSE(s.boardReady());
        EXPECT_EQ(s.GameFlg, GameLoopFlg::PlayEnd);
        EXPECT_TRUE(engine::Log::contains(c.logged)) << c.level << ": " << s.startError();
        // A refused stage still gets a touch and both button presses, and GameFlg has to stay at
        // PlayEnd through them.
        releaseTouch();
        s.DropBlockButton();
        s.PressEigoButton();
        step(10);  // nothing runs, nothing breaks
        EXPECT_EQ(s.GameFlg, GameLoopFlg::PlayEnd);
    }
}

TEST_F(StageOutcomeTest, BrokenDictionaryJudgesNothingAndKeepsPlaying) {
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before load() runs.
    std::ofstream(overlay / "ejdict.sqlite3", std::ios::binary | std::ios::trunc) << "this is not a database";
    load(4);
    releaseTouch();
    tapCells({{0, 7}, {1, 7}, {2, 7}});
    EXPECT_EQ(stage().EigoText, "CAT");
    // PRESSED is also what a spelling that is no word gets, so a failed lookup is treated as no
    // word and play goes on.
    EXPECT_EQ(stage().btnFlg, ButtonFlg::PRESSED);
    EXPECT_EQ(stage().GameFlg, GameLoopFlg::PlayNow);
    EXPECT_TRUE(engine::Log::contains("dictionary lookup failed"));
}

}  // namespace
}  // namespace stage_test
