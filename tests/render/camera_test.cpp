/*
 * Checks the arithmetic that fits a 9:16 portrait picture onto screens of other shapes, and the
 * camera's mapping between screen pixels and world units. The letterbox tests call free functions
 * with an explicit screen size. The camera tests work on the fixture's camera and on
 * SystemScreen's size, which the camera reads when it converts a point. Screen y runs down from
 * the top, while world y and viewport fractions run up, so several expected values exist to catch
 * a lost flip.
 */
#include <gtest/gtest.h>

#include "engine/render/letterbox.h"
#include "render_fixture.h"

namespace {

struct LetterboxCase {
    const char* name;
    engine::Vec2 screen;
    engine::Rect expected;  // fractions
};

class LetterboxTest : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(LetterboxTest, KeepsTheTargetAspectCentred) {
    const auto& c = GetParam();
    const engine::Rect v = engine::letterboxViewport(c.screen, engine::kPortraitScreen);
    EXPECT_NEAR(v.x, c.expected.x, 1e-5);
    EXPECT_NEAR(v.y, c.expected.y, 1e-5);
    EXPECT_NEAR(v.w, c.expected.w, 1e-5);
    EXPECT_NEAR(v.h, c.expected.h, 1e-5);
    // The picture inside keeps 9:16 in pixels.
    EXPECT_NEAR(v.w * c.screen.x / (v.h * c.screen.y), 9.0 / 16.0, 1e-4);
}

// On 1920 x 1080 the picture is 1080 * 9 / 16 = 607.5 pixels wide, and 607.5 / 1920 = 0.31640625.
// On 1080 x 2340 it is 1080 * 16 / 9 = 1920 pixels tall.
INSTANTIATE_TEST_SUITE_P(
    Screens, LetterboxTest,
    ::testing::Values(
        // Wider than 9:16: bars left and right, full height.
        LetterboxCase{"wider", {1920, 1080}, {(1 - 0.31640625f) / 2, 0, 0.31640625f, 1}},
        // Taller (a 9:19.5 phone): bars top and bottom, full width.
        LetterboxCase{"taller", {1080, 2340}, {0, (1 - 1920.0f / 2340) / 2, 1, 1920.0f / 2340}},
        // The target's own aspect at another size: the whole screen.
        LetterboxCase{"equal", {540, 960}, {0, 0, 1, 1}}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(LetterboxPixels, WholePixelsCentredAndDegenerateScreensSafe) {
    // Height limits the picture: 960 * 9 / 16 = 540 wide, leaving (1000 - 540) / 2 = 230 on each
    // side.
    EXPECT_EQ(engine::letterboxPixels({1000, 960}, engine::kPortraitScreen), (engine::Rect{230, 0, 540, 960}));
    EXPECT_EQ(engine::letterboxPixels({540, 1000}, engine::kPortraitScreen), (engine::Rect{0, 20, 540, 960}));
    // A screen with no area has no aspect to compare, and the answer must still be the full
    // viewport.
    EXPECT_EQ(engine::letterboxViewport({0, 0}, engine::kPortraitScreen), (engine::Rect{0, 0, 1, 1}));
}

using CameraTest = RenderFixture;

TEST_F(CameraTest, ShowsSevenTwentyByTwelveEightyOnAPortraitScreen) {
    engine::SystemScreen::setSize({720, 1280});
    EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), 1.0f);
    const engine::Vec3 topLeft = camera->screenToWorld({0, 0});
    EXPECT_FLOAT_EQ(topLeft.x, -360);
    EXPECT_FLOAT_EQ(topLeft.y, 640);
    // World y -200 lies below the centre, so it becomes 640 + 200 = 840 pixels down.
    const engine::Vec2 cell = camera->worldToScreen({85, -200, 0});
    EXPECT_FLOAT_EQ(cell.x, 360 + 85);
    EXPECT_FLOAT_EQ(cell.y, 640 + 200);
}

TEST_F(CameraTest, ScreenToWorldRoundTripsThroughMovedCameraAndViewport) {
    cameraObject->transform().setLocalPosition({30, -50, -10});
    camera->setViewport({0.1f, 0.2f, 0.5f, 0.6f});  // origin bottom-left
    for (engine::Vec2 size : {engine::Vec2{540, 960}, engine::Vec2{1080, 1920}, engine::Vec2{800, 600}}) {
        engine::SystemScreen::setSize(size);
        for (engine::Vec2 p : {engine::Vec2{0, 0}, engine::Vec2{123.5f, 456.25f}, engine::Vec2{size.x, size.y}}) {
            const engine::Vec2 back = camera->worldToScreen(camera->screenToWorld(p));
            EXPECT_NEAR(back.x, p.x, 1e-3) << size.x << "x" << size.y;
            EXPECT_NEAR(back.y, p.y, 1e-3) << size.x << "x" << size.y;
        }
        // The viewport's centre (bottom-left fractions: 0.35, 0.5 → top-left 0.35, 0.5) sees the camera.
        const engine::Vec3 centre = camera->screenToWorld({0.35f * size.x, 0.5f * size.y});
        EXPECT_NEAR(centre.x, 30, 1e-3);
        EXPECT_NEAR(centre.y, -50, 1e-3);
    }
}

TEST_F(CameraTest, ViewportFractionsCountFromTheBottom) {
    camera->setViewport({0, 0, 1, 0.5f});  // the lower half
    // A bottom half counted from the bottom starts halfway down in top-left pixels: 960 - 480 =
    // 480.
    const engine::Rect px = camera->pixelViewport();
    EXPECT_EQ(px, (engine::Rect{0, 480, 540, 480}));
}

TEST_F(CameraTest, MainPrefersTheTaggedCameraAndSkipsDisabledOnes) {
    engine::GameObject& other = e.createObject("Other");
    auto& first = other.addComponent<engine::Camera>();
    // Moves the fixture's camera behind the other one, so hierarchy order alone would give the
    // wrong answer.
    cameraObject->setAsLastSibling();
    EXPECT_EQ(engine::Camera::main(e), camera);
    camera->setEnabled(false);
    EXPECT_EQ(engine::Camera::main(e), &first);
    first.setEnabled(false);
    EXPECT_EQ(engine::Camera::main(e), nullptr);
}

}  // namespace
