// A long meaning shrinks into its area above the translation popup's Close
// button; a short one keeps its size.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/render/fixed_font_metrics.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/common/fit_text.h"

namespace {

// Runs fit_text::shrinkToFit on a wrapped label of 600 by 340, with 42 as the starting size and 22
// as the lower limit. Two short meanings must come back at 42 and two long ones below it, and the
// size returned must also be the one set on the label. Each case builds its own engine, so no
// label carries over.
TEST(FitText, LongMeaningsShrinkIntoTheirAreaShortOnesKeepTheirSize) {
    const std::string labrador =
        "\r\n<名>ラブラドール・リトリバー、ラブラドール・レトリーバー、ラブラドール・レトリバー、"
        "ラブラドールリト・リーバー、ラブラドールリトリーバー、ラブラドールリトリバー";
    struct Case {
        std::string meaning;
        bool shrinks;
    };
    for (const Case& c : {Case{"\r\n<名>猫", false}, Case{"\r\nsquashの過去形・過去分詞/\r\n<動>押しつぶす", false},
                          Case{labrador, true}, Case{labrador + labrador, true}}) {
        SCOPED_TRACE(c.meaning);
        engine::Engine e;
        engine::GameObject& o = e.createObject("JapText");
        auto& text = o.addComponent<engine::Text>();
        text.setWrap(true);
        text.setFontSize(42);
        engine::RectTransform::of(o).setSizeDelta({600, 340});
        text.setText(c.meaning);
        const int size = fit_text::shrinkToFit(text, 42, 22);
        EXPECT_EQ(size < 42, c.shrinks);
        EXPECT_EQ(text.fontSize(), size);
        // A result of 22 skips the height check, so a text may still overflow at the limit. From
        // 23 up, the laid out height must stay within 340 times kMargin.
        if (size > 22) {
            EXPECT_LE(text.preferredSize(engine::FixedFontMetrics{}).y, 340 * fit_text::kMargin)
                << "the lines fit above the button";
        }
    }
}

}  // namespace
