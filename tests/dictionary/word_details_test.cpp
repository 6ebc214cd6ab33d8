#include "dictionary/word_details.h"

#include <gtest/gtest.h>

namespace {

TEST(WordDetails, FirstMeaningAndGlossKeepTheFirstSenseWithoutItsMarks) {
    struct Case {
        const char* mean;
        const char* first;
        const char* gloss;
    } cases[] = {
        {"〈名〉猫", "猫", "猫"},
        {"〈動〉言う、おっしゃる/〈間〉あの", "言う、おっしゃる", "言う"},
        {"〈C〉〈U〉木, 樹木\n材木", "木, 樹木", "木"},
        {" 〈長い説明は残す〉犬 ", "〈長い説明は残す〉犬", "〈長い説明は残す〉犬"},
        {"", "", ""},
        {"〈名", "〈名", "〈名"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WordDetails::firstMeaning(c.mean), c.first) << c.mean;
        EXPECT_EQ(WordDetails::gloss(c.mean), c.gloss) << c.mean;
    }
}

}  // namespace
