// The scroll view: glide after a flick, pull-back past the edges and the
// normalised position that lists and pagers read.
#include <cmath>
#include <vector>

#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

using engine::ScrollRect;
using engine::Vec2;
using engine::GameObject;
using engine::RectTransform;
using ui_test::UiTest;

class ScrollRectTest : public UiTest {
protected:
    ScrollRectTest() {
        auto& view = image("ScrollView", {0, 0}, {400, 400});
        scroll = &view.gameObject().addComponent<ScrollRect>();
        content = &rect("Content", {0, 0}, {400, 1200}, &view.gameObject());
        content->setAnchors({0, 1}, {1, 1});  // a list: full width, top-aligned
        content->setPivot({0.5f, 1});
        content->setSizeDelta({0, 1200});
        content->setAnchoredPosition({0, 0});
        scroll->setContent(content);
        scroll->setAxes(false, true);
        engine.step();
    }
    // Drags the content by `dy` canvas units over a few frames and lets go.
    void flick(float dy) {
        press({0, 0});
        engine.step();
        move({0, 20});  // the drag begins
        engine.step();
        for (int i = 1; i <= 4; ++i) {
            move({0, 20 + dy * i / 4});
            engine.step();
        }
        release({0, 20 + dy});
        engine.step();
    }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, AFlickGlidesOnAndSlowsDown) {
    std::vector<Vec2> positions;
    scroll->onValueChanged().add([&](Vec2 p) { positions.push_back(p); });
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1);  // a list starts at its top

    flick(100);  // 25 units a frame at 60 frames a second
    const float released = content->anchoredPosition().y;
    EXPECT_GT(released, 100);  // the glide has begun
    const float v0 = scroll->velocity().y;
    EXPECT_GT(v0, 500);

    engine.stepSeconds(0.5);
    const float v1 = scroll->velocity().y;
    EXPECT_NEAR(v1, v0 * std::pow(0.135f, 0.5f), v0 * 0.02f);  // slows by the deceleration rate per second
    const float gone = content->anchoredPosition().y - released;
    EXPECT_GT(gone, 0);
    engine.stepSeconds(5);
    EXPECT_FLOAT_EQ(scroll->velocity().y, 0);
    const float rest = content->anchoredPosition().y;
    EXPECT_LT(rest, 800);  // well short of the end: no pull-back involved
    EXPECT_FALSE(positions.empty());
    EXPECT_LT(positions.back().y, 1);
    engine.stepFrames(3);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, rest);
}

TEST_F(ScrollRectTest, ContentPulledPastItsEdgeSpringsBack) {
    scroll->setInertia(false);
    flick(-150);  // down past the top
    EXPECT_LT(content->anchoredPosition().y, 0);
    EXPECT_GT(content->anchoredPosition().y, -150);  // the rubber band gives less than the drag
    engine.stepSeconds(1);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);

    scroll->setMovementType(ScrollRect::MovementType::Clamped);
    flick(-150);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3);
}

TEST_F(ScrollRectTest, NormalisedPositionMapsTheHiddenLength) {
    // 1200 of content in a 400 view: 800 hidden; y = 1 at the top, 0 at the bottom.
    const std::pair<float, float> cases[] = {{1, 0}, {0, 800}, {0.5f, 400}, {0.25f, 600}};
    for (const auto& [normalised, anchoredY] : cases) {
        scroll->setNormalizedPosition(1, normalised);
        EXPECT_NEAR(content->anchoredPosition().y, anchoredY, 1e-3) << normalised;
        EXPECT_NEAR(scroll->normalizedPosition().y, normalised, 1e-5) << normalised;
    }
    // Content shorter than the view: nothing to scroll.
    content->setSizeDelta({0, 300});
    content->setAnchoredPosition({0, 0});
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0);
}
