// The shared state's values on first use. They are copied before main runs,
// so no other test of this program can have touched them yet.
#include "state/data_base.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// A plain copy of the statics, so the test reads what they held at start-up, whatever other tests
// of the program write to DataBase later. The ten flags share one array and the four lists one
// bool, so each group is checked by one comparison.
struct FirstUse {
    int32_t MAXSTAGE, playLevel, openLevel, RecordWord, score_count, rescue_count, newword_count, BestScore,
        Word_item_id;
    bool NewWordBook, AdRewordOK, AdRealTest, LangJapanese, GameMode_Easy, Word_new_flg;
    float AdRate;
    std::array<int32_t, 50> level_star;
    std::array<bool, 10> flags;
    bool listsEmpty;
    std::string SceneName;
};

// The values go in by position, so their order has to follow the members of FirstUse. Swapping two
// of the same type still compiles and would check one value under the other's name.
const FirstUse kFirstUse{
    DataBase::MAXSTAGE,      DataBase::playLevel,     DataBase::openLevel,  DataBase::RecordWord,
    DataBase::score_count,   DataBase::rescue_count,  DataBase::newword_count, DataBase::BestScore,
    DataBase::Word_item_id,  DataBase::NewWordBook,   DataBase::AdRewordOK, DataBase::AdRealTest,
    DataBase::LangJapanese,  DataBase::GameMode_Easy, DataBase::Word_new_flg, DataBase::AdRate,
    DataBase::level_star,
    {DataBase::bScoreOutputFlg, DataBase::bScoreOutputNow, DataBase::bRescueOutputFlg, DataBase::bRescueOutputNow,
     DataBase::bMovesOutputFlg, DataBase::bMovesOutputNow, DataBase::bGameClearFlg, DataBase::bGameClearEnd,
     DataBase::bGameAdStop, DataBase::bGamePause},
    DataBase::WordDataList.empty() && DataBase::WordIDList.empty() && DataBase::WordIDAddList.empty() &&
        DataBase::WordStrAddList.empty(),
    DataBase::SceneName,
};

// A first run: level 1 played and open, no stars, Easy, production ad units, Japanese texts.
TEST(DataBaseFirstUse, StartsAtLevelOneInEasyModeWithJapaneseTextsAndProductionAds) {
    EXPECT_EQ(kFirstUse.MAXSTAGE, 40);
    EXPECT_EQ(kFirstUse.playLevel, 1);
    EXPECT_EQ(kFirstUse.openLevel, 1);
    // The empty initialiser makes all fifty slots 0. The array is longer than the 40 of MAXSTAGE.
    EXPECT_EQ(kFirstUse.level_star, (std::array<int32_t, 50>{}));
    EXPECT_TRUE(kFirstUse.GameMode_Easy);
    EXPECT_TRUE(kFirstUse.AdRealTest);
    EXPECT_TRUE(kFirstUse.LangJapanese);
    EXPECT_FLOAT_EQ(kFirstUse.AdRate, 0.5f);
    EXPECT_FALSE(kFirstUse.NewWordBook);
    EXPECT_FALSE(kFirstUse.AdRewordOK);
    EXPECT_FALSE(kFirstUse.Word_new_flg);
    EXPECT_EQ(kFirstUse.flags, (std::array<bool, 10>{}));
    // Six counters that start at 0, copied into one list to share the check.
    for (int32_t zero : {kFirstUse.RecordWord, kFirstUse.score_count, kFirstUse.rescue_count, kFirstUse.newword_count,
                         kFirstUse.BestScore, kFirstUse.Word_item_id})
        EXPECT_EQ(zero, 0);
    EXPECT_TRUE(kFirstUse.listsEmpty);
    EXPECT_EQ(kFirstUse.SceneName, "");
}

}  // namespace
