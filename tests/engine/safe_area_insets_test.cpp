// A window's safe-area insets become the safe part of the letterboxed
// picture, in its pixels with the origin at the bottom left.
#include "engine/platform/safe_area_insets.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* what;
    engine::SafeAreaInsets insets;
    engine::Rect box;  // the picture in the drawable, origin top-left
    engine::Rect safe;
};

TEST(SafeAreaOfPicture, InsetsCutThePictureWhereTheyReachIntoIt) {
    // a 360 x 740 point phone page at 2 pixels a point: 720 x 1480 pixels
    const engine::Vec2 window{360, 740}, drawable{720, 1480};
    const engine::Rect tall{0, 100, 720, 1280};  // bars above and below
    const engine::Rect full{0, 0, 720, 1480};
    for (const Case& c : {
             Case{"no insets: all of it", {}, tall, {0, 0, 720, 1280}},
             Case{"a notch inside the top bar", {40, 0, 0, 0}, tall, {0, 0, 720, 1280}},
             Case{"a notch reaching into the picture", {70, 0, 0, 0}, tall, {0, 0, 720, 1240}},
             Case{"a home bar, the picture filling the page", {0, 0, 20, 0}, full, {0, 40, 720, 1440}},
             Case{"rounded corners at the sides", {0, 12, 0, 12}, full, {24, 0, 672, 1480}},
         }) {
        const engine::Rect got = engine::safeAreaOfPicture(c.insets, window, drawable, c.box);
        EXPECT_EQ(got.x, c.safe.x) << c.what;
        EXPECT_EQ(got.y, c.safe.y) << c.what;
        EXPECT_EQ(got.w, c.safe.w) << c.what;
        EXPECT_EQ(got.h, c.safe.h) << c.what;
    }
    EXPECT_EQ(engine::windowSafeAreaInsets().top, 0) << "a desktop window has no insets";
}

}  // namespace
