#include <cmath>

#include "ui_fixture.h"

using engine::Rect;
using engine::Vec2;
using engine::GameObject;
using engine::RectTransform;
using ui_test::UiTest;

namespace {

struct Placement {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Rect expected;  // canvas units: lower-left corner and size
};

Rect boundsOf(const std::array<Vec2, 4>& c) {
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

void expectRect(const Rect& actual, const Rect& expected, const char* name) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << name;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << name;
    EXPECT_NEAR(actual.w, expected.w, 1e-3) << name;
    EXPECT_NEAR(actual.h, expected.h, 1e-3) << name;
}

}  // namespace

class RectTransformTest : public UiTest {};

TEST_F(RectTransformTest, AnchorsPivotPositionAndSizePlaceTheRectangle) {
    // The canvas is 1080 x 1920 with its origin at the centre.
    const Placement cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}},
        {"bottom centre, 1400 up", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 1400}, {200, 100}, {-100, 440, 200, 100}},
        {"top left, pivot top left", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 100}, {-530, 840, 100, 100}},
        {"pivot at the far corner", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1}, {0, 0}, {100, 50}, {-100, -50, 100, 50}},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {-530, -940, 1060, 1880}},
        {"stretched across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}, {-540, 860, 1080, 100}},
        {"stretched up the right, offset", {1, 0}, {1, 1}, {1, 0.5f}, {-5, 10}, {80, 0}, {-5 + 540 - 80, -950, 80, 1920}},
    };
    for (const auto& c : cases) {
        RectTransform& r = rect(c.name, {}, {});
        r.setAnchors(c.anchorMin, c.anchorMax);
        r.setPivot(c.pivot);
        r.setSizeDelta(c.sizeDelta);
        r.setAnchoredPosition(c.position);
        expectRect(boundsOf(r.worldCorners()), c.expected, c.name);
        EXPECT_EQ(r.anchoredPosition(), c.position) << c.name;
    }
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsRectangleScaleAndTurn) {
    RectTransform& panel = rect("Panel", {100, 200}, {400, 300});
    RectTransform& corner = rect("Corner", {-10, -10}, {20, 20}, &panel.gameObject());
    corner.setAnchors({1, 1}, {1, 1});
    corner.setPivot({1, 1});
    expectRect(boundsOf(corner.worldCorners()), {100 + 200 - 30, 200 + 150 - 30, 20, 20}, "top-right corner");

    // A resized parent keeps the child's anchored position: it stays in its corner.
    panel.setSizeDelta({600, 300});
    expectRect(boundsOf(corner.worldCorners()), {100 + 300 - 30, 200 + 150 - 30, 20, 20}, "after resize");

    // Scale goes through: a popup at scale 0 collapses to its pivot and takes no touch.
    panel.transform().setLocalScale({0, 0, 1});
    EXPECT_FALSE(corner.contains({100, 200}));
    panel.transform().setLocalScale({2, 2, 1});
    expectRect(boundsOf(corner.worldCorners()), {100 + 600 - 60, 200 + 300 - 60, 40, 40}, "scaled");

    // A quarter turn about the panel's centre: the corner moves to the top-left.
    panel.transform().setLocalScale({1, 1, 1});
    panel.transform().setLocalRotation(90);
    const auto c = corner.worldCorners();
    EXPECT_NEAR(c[2].x, 100 - 150 + 10, 1e-3);  // its upper-right corner, turned
    EXPECT_NEAR(c[2].y, 200 + 300 - 10, 1e-3);
    EXPECT_TRUE(corner.contains({100 - 150 + 20, 200 + 300 - 20}));
    EXPECT_FALSE(corner.contains({100 + 300 - 20, 200 + 150 - 20}));
}

TEST_F(RectTransformTest, LocalPositionAndAnchoredPositionStayInLine) {
    RectTransform& panel = rect("Panel", {0, 0}, {400, 400});
    RectTransform& child = rect("Child", {0, 0}, {10, 10}, &panel.gameObject());
    child.setAnchors({0, 0}, {0, 0});
    child.setAnchoredPosition({30, 40});
    // The pivot's local position is relative to the parent's pivot (its centre here).
    EXPECT_EQ(child.transform().localPosition(), (engine::Vec3{-170, -160, 0}));

    // Code that moves the object directly moves the rectangle (a scroll content put at y 4430).
    child.transform().setLocalPosition({0, 50, 0});
    EXPECT_EQ(child.anchoredPosition(), (Vec2{200, 250}));

    // A change of anchors keeps the anchored position, so the rectangle moves.
    child.setAnchors({1, 1}, {1, 1});
    EXPECT_EQ(child.anchoredPosition(), (Vec2{200, 250}));
    EXPECT_EQ(child.transform().localPosition(), (engine::Vec3{400, 450, 0}));
}

TEST_F(RectTransformTest, TheCanvasCoversTheScreenAtAUniformScale) {
    struct Screen {
        Vec2 pixels;
        Vec2 canvasSize;
        float scale;
    };
    const Screen screens[] = {
        {{1080, 1920}, {1080, 1920}, 1},
        {{540, 960}, {1080, 1920}, 0.5f},
        {{1080, 2160}, {1080, 2160}, 1},  // a taller phone: the canvas grows taller
        {{1440, 1920}, {1440, 1920}, 1},  // a wider screen: wider
    };
    RectTransform& full = rect("Full", {}, {});
    full.setAnchors({0, 0}, {1, 1});
    for (const auto& s : screens) {
        engine::SystemScreen::setSize(s.pixels);
        EXPECT_EQ(canvas->size(), s.canvasSize);
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), s.scale);
        EXPECT_EQ(full.size(), s.canvasSize);
        EXPECT_EQ(canvas->screenToCanvas({0, 0}), (Vec2{-s.canvasSize.x / 2, s.canvasSize.y / 2}));
        EXPECT_EQ(canvas->canvasToScreen({0, 0}), (Vec2{s.pixels.x / 2, s.pixels.y / 2}));
    }
}

TEST_F(RectTransformTest, EdgeOffsetsMoveOneEdgeOnly) {
    RectTransform& r = rect("Row", {}, {});
    r.setAnchors({0, 0}, {1, 1});
    r.setPivot({0.25f, 0.5f});
    r.setOffsetMin({10, 20});
    r.setOffsetMax({-30, -40});
    EXPECT_EQ(r.offsetMin(), (Vec2{10, 20}));
    EXPECT_EQ(r.offsetMax(), (Vec2{-30, -40}));
    expectRect(boundsOf(r.worldCorners()), {-540 + 10, -960 + 20, 1080 - 40, 1920 - 60}, "inset");
    r.setOffsetMax({0, 0});
    expectRect(boundsOf(r.worldCorners()), {-540 + 10, -960 + 20, 1080 - 10, 1920 - 20}, "top-right edge back");
}
