// Counts of any size up to 99,999 stay on one line inside their box (the word
// book's total once wrapped "100" over "0"; the map's ran under a button).
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/common/count_label.h"

namespace {

TEST(CountLabel, AnyCountUpTo99999KeepsToOneLineInItsBox) {
    engine::Engine e;
    engine::GameObject& o = e.createObject("WordCountText");
    auto& label = o.addComponent<engine::Text>();
    label.setFontSize(68);
    engine::RectTransform::of(o).setSizeDelta({160, 100});
    int laidOut = 0;
    struct Case {
        long long count;
        int size;  // 68 while the digits fit, smaller after
    };
    for (const Case c : {Case{7, 68}, Case{999, 68}, Case{1000, 66}, Case{12345, 53}, Case{99999, 53}, Case{42, 68}}) {
        SCOPED_TRACE(c.count);
        count_label::write(label, c.count, laidOut);
        EXPECT_EQ(label.text(), std::to_string(c.count));
        EXPECT_FALSE(label.wrap()) << "a count never breaks over two lines";
        EXPECT_EQ(label.fontSize(), c.size);
        EXPECT_LE(label.fontSize() * count_label::kDigitWidth * static_cast<float>(label.text().size()), 160.0f);
    }
}

}  // namespace
