/*
 * Runs raw dictionary texts through firstMeaning and gloss and compares each result with the
 * string expected for it.
 */
#include "dictionary/word_details.h"

#include <gtest/gtest.h>

namespace {

TEST(WordDetails, FirstMeaningAndGlossKeepTheFirstSenseWithoutItsMarksAndAFormItsBaseSense) {
    struct Case {
        const char* mean;
        const char* first;
        // The first sense cut at its first comma, Japanese or ASCII: "木, 樹木" gives 木. After a
        // form's note the cut falls in the base sense, so 行く、進む leaves 行く.
        const char* gloss;
    } cases[] = {
        {"〈名〉猫", "猫", "猫"},
        {"〈動〉言う、おっしゃる/〈間〉あの", "言う、おっしゃる", "言う"},
        {"〈C〉〈U〉木, 樹木\n材木", "木, 樹木", "木"},
        {" 〈長い説明は残す〉犬 ", "〈長い説明は残す〉犬", "〈長い説明は残す〉犬"},
        {"", "", ""},
        {"〈名", "〈名", "〈名"},
        // a form's note carries its base word's first sense
        {"goの過去形/〈動〉行く、進む", "goの過去形：行く、進む", "goの過去形：行く"},
        {"leaveの3人称単数現在/〈動〉去る/leafの複数形/〈名〉葉", "leaveの3人称単数現在：去る", "leaveの3人称単数現在：去る"},
        {"catの複数形", "catの複数形", "catの複数形"},
        {"catの複数形/dogの複数形", "catの複数形", "catの複数形"},
        {"〈名〉水泳/swimの現在分詞/〈動〉泳ぐ", "水泳", "水泳"},
        {"猫の手/〈名〉忙しいこと", "猫の手", "猫の手"},
    };
    // EXPECT lets later rows run after a mismatch, and the raw text printed tells which row
    // failed.
    for (const Case& c : cases) {
        EXPECT_EQ(WordDetails::firstMeaning(c.mean), c.first) << c.mean;
        EXPECT_EQ(WordDetails::gloss(c.mean), c.gloss) << c.mean;
    }
}

}  // namespace
