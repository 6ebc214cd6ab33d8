// The meaning as the translation popup shows it: labels, senses, spaces, and
// the leading line break of a short meaning, counted in UTF-16 code units
// after every replacement.
#include <gtest/gtest.h>

#include <string>

#include "screens/word_book/meaning_format.h"

namespace {

using meaning_format::formatMeaning;
using meaning_format::utf16Length;

std::string repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

struct Case {
    const char* what;
    std::string mean;
    std::string shown;
};

TEST(MeaningFormat, ReplacementsOfAShortMeaning) {
    const Case cases[] = {
        {"countable and uncountable labels vanish", "〈C〉猫〈U〉", "\r\n猫"},
        {"other labels turn into ASCII brackets", "〈名〉りんご、林檎", "\r\n<名>りんご、林檎"},
        {"a slash ends its line", "〈名〉本/〈動〉予約する", "\r\n<名>本/\r\n<動>予約する"},
        {"every space becomes a no-break space", "a  b c", "\r\na\u00A0\u00A0b\u00A0c"},
        {"a lone bracket is replaced too", "〈C 〉", "\r\n<C\u00A0>"},
        {"an empty meaning is one line break", "", "\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatMeaning(c.mean), c.shown) << c.what;
}

TEST(MeaningFormat, OnlyAMeaningShorterThan120CodeUnitsStartsWithALineBreak) {
    const struct {
        const char* what;
        std::string mean;
        bool broken;
    } cases[] = {
        {"119 units", repeat("あ", 119), true},
        {"120 units", repeat("あ", 120), false},
        // counted after formatting: the slash gains CR LF, the label goes
        {"117 units and a slash give 120", repeat("あ", 117) + "/", false},
        {"120 units with a label that goes", "〈C〉" + repeat("あ", 117), true},
        // a character beyond the basic plane is two units
        {"59 surrogate pairs and one more", repeat("𠮷", 59) + "あ", true},
        {"60 surrogate pairs", repeat("𠮷", 60), false},
    };
    for (const auto& c : cases) {
        const std::string shown = formatMeaning(c.mean);
        EXPECT_EQ(shown.rfind("\r\n", 0) == 0, c.broken) << c.what;
    }
}

TEST(MeaningFormat, Utf16Length) {
    EXPECT_EQ(utf16Length("cat"), 3u);
    EXPECT_EQ(utf16Length("猫\u00A0"), 2u);
    EXPECT_EQ(utf16Length("𠮷"), 2u);
    EXPECT_EQ(utf16Length("a\xFF" "b"), 3u) << "a malformed byte counts as one unit";
}

}  // namespace
