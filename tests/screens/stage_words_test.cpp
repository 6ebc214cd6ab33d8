// The first sense of a meaning, as the result popups list a stage's words.
#include <gtest/gtest.h>

#include "screens/stage_popups/stage_words.h"

namespace {

TEST(StageWords, FirstSenseKeepsTheSenseBeforeTheFirstSlashWithoutItsLabels) {
    struct Case {
        const char* mean;
        const char* sense;
    } cases[] = {
        {"<名>猫", "猫"},
        {"<名>〈C〉犬 / 〈U〉犬の肉", "犬"},
        {"《the~》太陽 / 日光", "太陽"},
        {"  走る  ", "走る"},
        {"<名>", ""},
        {"", ""},
        {"<unclosed 猫", "<unclosed 猫"},  // a label never closed is left as it is
    };
    for (const Case& c : cases) EXPECT_EQ(stage_words::firstSense(c.mean), c.sense) << c.mean;
}

}  // namespace
