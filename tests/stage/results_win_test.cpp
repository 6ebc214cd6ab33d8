// The stage-clear popup: what it shows after a real clear, the stars and
// mission lines for each outcome, and where its buttons lead.

#include <algorithm>
#include <filesystem>

#include "engine/platform/system_language.h"
#include "engine/store/prefs.h"
#include "engine/ui/text.h"
#include "results_fixture.h"
#include "popups/popup.h"
#include "stage/liner.h"
#include "state/save_data_base.h"
#include "support/refusing_store.h"

namespace stage_test {
namespace {

namespace fs = std::filesystem;

class ResultsWinTest : public ResultsFixture {
protected:
    std::string text(const std::string& name) {
        engine::GameObject* o = find(name);
        auto* t = o ? o->getComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<no " + name + ">";
    }
    std::string shownStars() {
        std::string s;
        for (const char* star : {"Star1", "Star2", "Star3"}) s += find(star)->activeSelf() ? '*' : '.';
        return s;
    }
};

TEST_F(ResultsWinTest, ClearedStageShowsItsResultIncludingItsOwnWords) {
    DataBase::AdRate = 1;  // level 1: no ad break all the same
    load(1);
    releaseTouch();
    find("HowToPlayPopup(Clone)")->getComponent<Brisel::Popup>()->Close();
    step(40);
    tapCells({{0, 7}, {1, 7}, {2, 7}});  // CAT
    pressWord();
    closeTranslation();
    ASSERT_TRUE(settle());
    ASSERT_TRUE(stepUntil([&] { return !block(1, 1)->liner()->iMove; }));  // the board has risen
    tapCells({{0, 1}, {1, 1}, {2, 1}});  // DOG lets the cat down
    pressWord();
    closeTranslation();
    ASSERT_TRUE(stepUntil([&] { return open("WinPopup"); }));

    EXPECT_FALSE(interstitialShowing());
    EXPECT_EQ(text("LevelText"), "Level 1");
    EXPECT_EQ(text("YourScoreText"), "1000");
    EXPECT_EQ(text("BestScoreText"), "1000");
    EXPECT_EQ(shownStars(), "***");
    EXPECT_EQ(text("Mission1Text"), StageStatus::goalMetMarkup("Level Clear"));
    EXPECT_EQ(text("Mission2Text"), StageStatus::goalMetMarkup("Letter 3"));
    EXPECT_EQ(text("Mission3Text"), StageStatus::goalMetMarkup("Score 1000"));
    // the result is saved before the popup opens: both words are in the counts
    EXPECT_EQ(text("WordMadeText"), "2");
    EXPECT_EQ(text("WordNowText"), "2");
    EXPECT_EQ(text("WordRecordText"), "2");
}

TEST_F(ResultsWinTest, StarsAndMissionLinesFollowTheOutcome) {
    struct Case {
        int star;
        bool letter, score;
        const char* stars;  // Star1..3 shown
        std::string mission2;
        std::string mission3;
    };
    const Case cases[] = {
        {0, false, false, "...", "Letter 5", "Score 5000"},  // as the template has them
        {1, false, false, "*..", "Letter 5", "Score 5000"},
        {2, true, false, "**.", StageStatus::goalMetMarkup("Letter 5"), "Score 5000"},
        {2, false, true, "**.", "Letter 5", StageStatus::goalMetMarkup("Score 5000")},
        {3, true, true, "***", StageStatus::goalMetMarkup("Letter 5"), StageStatus::goalMetMarkup("Score 5000")},
        {4, true, true, "...", StageStatus::goalMetMarkup("Letter 5"), StageStatus::goalMetMarkup("Score 5000")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("star " + std::to_string(c.star));
        begin(4);
        status().star = c.star;
        status().b_letter = c.letter;
        status().b_score = c.score;
        status().Score = 4321;
        DataBase::BestScore = 6000;
        stage().WinPopup();
        EXPECT_EQ(shownStars(), c.stars);
        EXPECT_EQ(text("Mission1Text"), StageStatus::goalMetMarkup("Level Clear"));
        EXPECT_EQ(text("Mission2Text"), c.mission2);
        EXPECT_EQ(text("Mission3Text"), c.mission3);
        EXPECT_EQ(text("YourScoreText"), "4321");
        EXPECT_EQ(text("BestScoreText"), "6000");
        EXPECT_EQ(text("LevelText"), "Level 4");
    }
}

// A clear the disk refuses is not silent: the popup says so in the player's
// language, and the clear is written once the disk takes it again.
TEST_F(ResultsWinTest, AClearThatCannotBeSavedSaysSoAndIsSavedAtTheNextChance) {
    const fs::path file = engine::Prefs::store().file();
    const auto clear = [&] {
        begin(4);
        DataBase::bGameClearEnd = true;  // the clear banner has ended: the stage saves and shows its result
        step();
        ASSERT_TRUE(open("WinPopup"));
        SaveDataBase::waitForSave();  // written off the frame; the popup tells at its next frame
        step();
    };
    DataBase::AdRate = 0;  // no ad break over the popup
    engine::Prefs::store().setInt("SAVE_GAME_MODE", 1);
    ASSERT_TRUE(engine::Prefs::store().flush());  // the file exists before it refuses writes

    clear();
    ASSERT_NE(find("SaveFailedText"), nullptr);
    EXPECT_FALSE(find("SaveFailedText")->activeSelf()) << "a clear that is saved says nothing";

    test_support::refuseStoreWrites(file, true);
    for (const auto& [system, line] : {std::pair{"en", "Your progress could not be saved."},
                                       std::pair{"ja", "進行状況を保存できませんでした"}}) {
        engine::SystemLanguage::setOverride(system);  // the stage takes the language from the system
        clear();
        ASSERT_TRUE(find("SaveFailedText")->activeSelf()) << line;
        EXPECT_EQ(text("SaveFailedText"), line);
    }
    engine::SystemLanguage::setOverride("en");

    test_support::refuseStoreWrites(file, false);
    opened();
    click("RetryButton");
    step();  // the stage starts again and reads the progress: the pending clear is written
    EXPECT_FALSE(SaveDataBase::saveFailed());
    engine::KeyValueStore disk(file);
    EXPECT_EQ(disk.getInt("SAVE_OPEN_LEVEL"), 5);
}

TEST_F(ResultsWinTest, BestScoreIsTheLevelsBestOfAllItsClears) {
    // stored best of level 4, this clear's score: the higher one shows
    for (auto [stored, thisClear] : {std::pair{9000, 4321}, std::pair{3000, 4321}}) {
        SCOPED_TRACE(stored);
        engine::Prefs::store().setString(
            "SAVE_LEVEL_MANAGE",
            R"({"LevelList":[)"
                R"({"level":1,"BestScore":0,"b_level_clear":true,"b_level_letter":false,"b_level_score":false},)"
                R"({"level":2,"BestScore":0,"b_level_clear":true,"b_level_letter":false,"b_level_score":false},)"
                R"({"level":3,"BestScore":0,"b_level_clear":true,"b_level_letter":false,"b_level_score":false},)"
                R"({"level":4,"BestScore":)" + std::to_string(stored) +
                R"(,"b_level_clear":true,"b_level_letter":false,"b_level_score":false}]})");
        begin(4);
        status().Score = thisClear;
        DataBase::BestScore = thisClear;  // as the clear leaves it
        stage().WinPopup();
        EXPECT_EQ(text("YourScoreText"), "4321");
        EXPECT_EQ(text("BestScoreText"), std::to_string(std::max(stored, thisClear)));
    }
}

TEST_F(ResultsWinTest, NextPlaysTheFollowingLevelAndWrapsAfterTheLastWithoutAnAdBreak) {
    DataBase::AdRate = 0;
    for (auto [from, to] : {std::pair{2, 3}, std::pair{DataBase::MAXSTAGE, 1}}) {
        begin(4);
        stage().WinPopup();
        opened();
        DataBase::playLevel = from;
        DataBase::AdRate = 1;  // Next is no ad break
        click("NextButton");
        step();  // the reloaded stage starts
        DataBase::AdRate = 0;
        EXPECT_EQ(DataBase::playLevel, to);
        EXPECT_FALSE(open("WinPopup")) << "the reload discards the popup";
        EXPECT_EQ(stage().GameFlg, GameLoopFlg::StartInfo);
        EXPECT_TRUE(stage().boardReady()) << stage().startError();
        EXPECT_FALSE(interstitialShowing());
    }
}

TEST_F(ResultsWinTest, RetryPlaysTheSameLevelAgain) {
    for (const char* popup : {"WinPopup", "LosePopup"}) {
        SCOPED_TRACE(popup);
        begin(4);
        if (std::string(popup) == "WinPopup") stage().WinPopup(); else stage().LosePopup();
        opened();
        click("RetryButton");
        step();  // the reloaded stage starts
        EXPECT_EQ(DataBase::playLevel, 4);
        EXPECT_FALSE(open(popup));
        EXPECT_EQ(stage().GameFlg, GameLoopFlg::StartInfo);
        EXPECT_TRUE(stage().Moves0AdFlg) << "a new attempt gets its own offer";
    }
}

TEST_F(ResultsWinTest, BackButtonsFadeToTheLevelSelect) {
    for (const char* popup : {"WinPopup", "LosePopup", "PausePopup"}) {
        SCOPED_TRACE(popup);
        begin(4);
        if (std::string(popup) == "WinPopup") stage().WinPopup();
        else if (std::string(popup) == "LosePopup") stage().LosePopup();
        else click("PauseButton");
        opened();
        click("BackButton");
        EXPECT_FALSE(DataBase::bGamePause);
        ASSERT_TRUE(stepUntil([&] { return engine.scenes().activeScene().name() == "LevelScenePortrait"; }, 2));
        step(64);  // the fade back ends
    }
}

// The fade to the map leaves the popup on screen for half a second; its
// buttons take no press then (Next would reload the stage under the map).
TEST_F(ResultsWinTest, ButtonsOfALeavingSceneTakeNoPress) {
    begin(4);
    stage().WinPopup();
    opened();
    engine::GameObject* next = find("NextButton");
    ASSERT_NE(next, nullptr);
    const auto corners = next->getComponent<engine::RectTransform>()->worldCorners();
    const engine::Vec2 pixel =
        engine::Canvas::rootCanvasOf(*next)->canvasToScreen((corners[0] + corners[2]) * 0.5f);
    click("BackButton");
    step(8);
    engine.input().injectPress(pixel.x, pixel.y);
    step();
    engine.input().injectRelease(pixel.x, pixel.y);
    step();
    ASSERT_TRUE(stepUntil([&] { return engine.scenes().activeScene().name() == "LevelScenePortrait"; }, 2));
    step(64);
    EXPECT_EQ(engine.scenes().activeScene().name(), "LevelScenePortrait") << "Next reloaded the stage";
    EXPECT_EQ(find("GameRoot"), nullptr);
    EXPECT_EQ(DataBase::playLevel, 4) << "Next went on to the following level";
}

}  // namespace
}  // namespace stage_test
