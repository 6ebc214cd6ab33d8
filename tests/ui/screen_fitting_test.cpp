// The game's screen fitting: anchor and pivot presets, the safe area and the
// fixed-aspect camera.
#include <vector>

#include "engine/render/camera.h"
#include "ui/fix_resolution_camera.h"
#include "ui/rect_preset_utils.h"
#include "ui/safe_area_bounds.h"
#include "ui_fixture.h"

using engine::Rect;
using engine::Vec2;
using engine::GameObject;
using engine::RectTransform;
using ui_test::UiTest;

namespace {

// A phone: a resolution change really changes its size.
class FakeScreen : public engine::ScreenMetrics {
public:
    struct Request {
        int width, height;
        bool fullScreen;
        // Lets a test compare whole lists of requests, so their number and order count as well as
        // their values.
        friend bool operator==(const Request&, const Request&) = default;
    };

    FakeScreen(int w, int h, Rect safe) : w_(w), h_(h), safe_(safe) {}
    int width() const override { return w_; }
    int height() const override { return h_; }
    Rect safeArea() const override { return safe_; }
    // Logs the request and then takes on the new size, so code that reads width and height
    // afterwards sees the changed screen. The safe area stays as it was given.
    void setResolution(int w, int h, bool fullScreen) override {
        requests.push_back({w, h, fullScreen});
        w_ = w;
        h_ = h;
    }
    std::vector<Request> requests;

private:
    int w_, h_;
    Rect safe_;
};

}  // namespace

// Adds no state of its own. The tests share the fixture's canvas, and those that need a screen
// make a FakeScreen of the size they want.
class ScreenFittingTest : public UiTest {};

TEST_F(ScreenFittingTest, AnchorPresetsSetThePositionThenTheAnchors) {
    struct Case {
        AnchorPresets preset;
        Vec2 min, max;
    };
    // Equal min and max pin the rectangle to a point; where they differ on an axis, it stretches
    // along that axis. BottomStretch is left out because it sets no anchors and has its own test.
    const Case cases[] = {
        {AnchorPresets::TopLeft, {0, 1}, {0, 1}},
        {AnchorPresets::TopCenter, {0.5f, 1}, {0.5f, 1}},
        {AnchorPresets::TopRight, {1, 1}, {1, 1}},
        {AnchorPresets::MiddleLeft, {0, 0.5f}, {0, 0.5f}},
        {AnchorPresets::MiddleCenter, {0.5f, 0.5f}, {0.5f, 0.5f}},
        {AnchorPresets::MiddleRight, {1, 0.5f}, {1, 0.5f}},
        {AnchorPresets::BottomLeft, {0, 0}, {0, 0}},
        {AnchorPresets::BottonCenter, {0.5f, 0}, {0.5f, 0}},
        {AnchorPresets::BottomRight, {1, 0}, {1, 0}},
        {AnchorPresets::VertStretchLeft, {0, 0}, {0, 1}},
        {AnchorPresets::VertStretchRight, {1, 0}, {1, 1}},
        {AnchorPresets::VertStretchCenter, {0.5f, 0}, {0.5f, 1}},
        {AnchorPresets::HorStretchTop, {0, 1}, {1, 1}},
        {AnchorPresets::HorStretchMiddle, {0, 0.5f}, {1, 0.5f}},
        {AnchorPresets::HorStretchBottom, {0, 0}, {1, 0}},
        {AnchorPresets::StretchAll, {0, 0}, {1, 1}},
    };
    for (const auto& c : cases) {
        // A new label for each preset, so no anchors remain from the row before. Its start at 300,
        // 300 differs from 12, -7, so an offset that was not applied would show.
        auto& r = rect("Label", {300, 300}, {100, 40});
        RectPresetUtils::SetAnchor(r, c.preset, 12, -7);
        const int value = static_cast<int>(c.preset);
        EXPECT_EQ(r.anchorMin(), c.min) << value;
        EXPECT_EQ(r.anchorMax(), c.max) << value;
        // The position is set before the anchors and still reads back unchanged, because a change
        // of anchors keeps the anchored position.
        EXPECT_EQ(r.anchoredPosition(), (Vec2{12, -7})) << value;
    }
    // The score texts' call: the label sits at the bottom centre of its parent.
    auto& score = rect("Score", {300, 300}, {100, 40});
    // The preset leaves the pivot at the label's centre. On a canvas whose bottom is at -960, a
    // label 40 high therefore reaches 20 below the edge.
    RectPresetUtils::SetAnchor(score, AnchorPresets::BottonCenter, 0, 0);
    EXPECT_NEAR(score.worldCorners()[0].y, -960 - 20, 1e-3);
}

TEST_F(ScreenFittingTest, BottomStretchSetsOnlyTheAnchoredPosition) {
    auto& r = rect("Label", {300, 300}, {100, 40});
    // Uneven anchors that match no preset, so any write to them would be noticed.
    r.setAnchors({0.2f, 0.3f}, {0.4f, 0.5f});
    RectPresetUtils::SetAnchor(r, AnchorPresets::BottomStretch, 5, 6);
    EXPECT_EQ(r.anchorMin(), (Vec2{0.2f, 0.3f}));
    EXPECT_EQ(r.anchorMax(), (Vec2{0.4f, 0.5f}));
    EXPECT_EQ(r.anchoredPosition(), (Vec2{5, 6}));
}

TEST_F(ScreenFittingTest, PivotPresetsAndUnknownValues) {
    const std::pair<PivotPresets, Vec2> cases[] = {
        {PivotPresets::TopLeft, {0, 1}},          {PivotPresets::TopCenter, {0.5f, 1}},
        {PivotPresets::TopRight, {1, 1}},         {PivotPresets::MiddleLeft, {0, 0.5f}},
        {PivotPresets::MiddleCenter, {0.5f, 0.5f}}, {PivotPresets::MiddleRight, {1, 0.5f}},
        {PivotPresets::BottomLeft, {0, 0}},       {PivotPresets::BottomCenter, {0.5f, 0}},
        {PivotPresets::BottomRight, {1, 0}},
    };
    // One label serves all rows, so each pivot replaces the one before it.
    auto& r = rect("Label", {}, {100, 40});
    for (const auto& [preset, pivot] : cases) {
        RectPresetUtils::SetPivot(r, preset);
        EXPECT_EQ(r.pivot(), pivot) << static_cast<int>(preset);
    }
    // A value outside the table changes nothing: the pivot is still the (1, 0) of the last row,
    // BottomRight.
    RectPresetUtils::SetPivot(r, static_cast<PivotPresets>(9));
    EXPECT_EQ(r.pivot(), (Vec2{1, 0}));
}

TEST_F(ScreenFittingTest, SafeAreaPullsOnlyAnchorsOutsideItIn) {
    struct Case {
        const char* name;
        Rect safe;  // pixels of a 1000 x 2000 screen, origin bottom-left
        Vec2 min, max, expectedMin, expectedMax;
    };
    // The safe area is divided by the screen size to get its limits as anchors: {50, 100, 900,
    // 1700} gives 0.05 to 0.95 across and 0.05 to 0.9 up. Anchors between the limits stay. In the
    // pinned case both anchors are at 1 and both drop to 1900 / 2000 = 0.95, so the point does not
    // turn into a stretch.
    const Case cases[] = {
        {"whole screen", {0, 0, 1000, 2000}, {0, 0}, {1, 1}, {0, 0}, {1, 1}},
        {"notch at the top", {0, 0, 1000, 1900}, {0, 0}, {1, 1}, {0, 0}, {1, 0.95f}},
        {"rounded corners all round", {50, 100, 900, 1700}, {0, 0}, {1, 1}, {0.05f, 0.05f}, {0.95f, 0.9f}},
        {"anchors already inside stay", {50, 100, 900, 1700}, {0.2f, 0.3f}, {0.5f, 0.6f}, {0.2f, 0.3f}, {0.5f, 0.6f}},
        {"a pinned point at the edge moves in", {0, 0, 1000, 1900}, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.95f}, {0.5f, 0.95f}},
    };
    for (const auto& c : cases) {
        FakeScreen screen(1000, 2000, c.safe);
        GameObject& o = engine.createObject(c.name, canvasObject);
        auto& r = RectTransform::of(o);
        // The anchors must be in place before the component is added, since it adjusts them as it
        // is created.
        r.setAnchors(c.min, c.max);
        o.addComponent<SafeAreaBounds>(screen);  // applies on creation
        EXPECT_NEAR(r.anchorMin().x, c.expectedMin.x, 1e-6) << c.name;
        EXPECT_NEAR(r.anchorMin().y, c.expectedMin.y, 1e-6) << c.name;
        EXPECT_NEAR(r.anchorMax().x, c.expectedMax.x, 1e-6) << c.name;
        EXPECT_NEAR(r.anchorMax().y, c.expectedMax.y, 1e-6) << c.name;
    }
}

TEST_F(ScreenFittingTest, SafeAreaOnAScreenWithNoSizeLeavesTheAnchors) {
    // Dividing by this width or height would give no usable anchor, so the anchors have to stay
    // exactly as they were set.
    FakeScreen screen(0, 0, {0, 0, 0, 0});
    GameObject& o = engine.createObject("Panel", canvasObject);
    auto& r = RectTransform::of(o);
    r.setAnchors({0, 0}, {1, 1});
    o.addComponent<SafeAreaBounds>(screen);
    EXPECT_EQ(r.anchorMin(), (Vec2{0, 0}));
    EXPECT_EQ(r.anchorMax(), (Vec2{1, 1}));
}

TEST_F(ScreenFittingTest, FixResolutionCameraLetterboxesToTheTarget) {
    using Request = FakeScreen::Request;
    struct Case {
        const char* name;
        int w, h;
        Rect viewport;
        std::vector<Request> requests;
    };
    // The viewport is the share of the screen that has the target's aspect: for 1920 x 1080,
    // 0.5625 / 1.7778 is about 0.316 of the width, with half of the rest on each side. The last
    // request covers 1080 x 1920 at the screen's own aspect, here 1920 * 1920 / 1080 = 3413 wide.
    // A taller screen is first lowered to 1920 * 1080 / 2400 = 864 wide.
    const Case cases[] = {
        {"target aspect: full viewport", 1080, 1920, {0, 0, 1, 1}, {{1080, 1920, false}}},
        {"smaller, same aspect: resolution kept", 720, 1280, {0, 0, 1, 1}, {{1080, 1920, false}}},
        {"wider: bars left and right", 2160, 1920, {0.25f, 0, 0.5f, 1}, {{2160, 1920, false}}},
        {"wider and lower: kept, bars at the sides", 1920, 1080, {0.3417969f, 0, 0.3164063f, 1},
         {{3413, 1920, false}}},
        {"taller: lowered to the target height, bars top and bottom", 1080, 2400, {0, 0.1f, 1, 0.8f},
         {{864, 1920, true}, {1080, 2400, false}}},
    };
    for (const auto& c : cases) {
        FakeScreen screen(c.w, c.h, {});
        GameObject& o = engine.createObject("Main Camera");
        auto& fit = o.addComponent<FixResolutionCamera>(screen);
        // Set after the component is added but before the first step, which is when the fitting
        // reads it.
        fit.targetResolution = {1080, 1920};
        // The test adds no camera itself, so one must have come with the object or the fitting
        // component.
        auto* camera = o.getComponent<engine::Camera>();
        ASSERT_NE(camera, nullptr);
        engine.step();  // the first frame
        const Rect v = camera->viewport();
        EXPECT_NEAR(v.x, c.viewport.x, 1e-4) << c.name;
        EXPECT_NEAR(v.y, c.viewport.y, 1e-4) << c.name;
        EXPECT_NEAR(v.w, c.viewport.w, 1e-4) << c.name;
        EXPECT_NEAR(v.h, c.viewport.h, 1e-4) << c.name;
        EXPECT_EQ(screen.requests, c.requests) << c.name;
        // The object is destroyed and a step run while this row's screen still exists, and the
        // next row starts without the old camera.
        o.destroy();
        engine.step();
    }
}
