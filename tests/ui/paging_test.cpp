// The paged scroll view: where a release comes to rest (nearest page, a flick
// turns one page, the ends hold), the snap itself, a drag that stops it,
// centring on resize, and the page indicators.
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/grid_layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "ui/hermite_curve.h"
#include "ui/page_control.h"
#include "ui/paging_scroll_view_controller.h"
#include "ui_fixture.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;

namespace {

// Three 500-wide pages 20 apart in a 600 x 800 view: page k rests at content x = -520 k.
constexpr float kPageStep = 520;

// Builds one pager for each test: a scroll view over three pages, a row of indicators and the
// controller that links them. Tests work it through showPage and drag, then read contentX and
// pageShown. Within a test the state carries on, so later steps start from the page where the last
// snap ended.
class PagingTest : public ui_test::UiTest {
protected:
    PagingTest() {
        {
            // The batch closes with this block, so links such as indicatorBase and pageControl are
            // set before the first step runs.
            engine::Engine::Build batch(engine);
            GameObject& viewObject = image("PageView", {0, 0}, {600, 800}).gameObject();
            view = &RectTransform::of(viewObject);
            scroll = &viewObject.addComponent<engine::ScrollRect>();
            content = &rect("Content", {0, 0}, {0, 0}, &viewObject);
            // Pinned to the view's left edge and stretched over its height, with the pivot at the
            // left middle. Anchored x is therefore the offset of the content's left edge, and each
            // page adds 500 + 20 to it.
            content->setAnchors({0, 0}, {0, 1});
            content->setPivot({0, 0.5f});
            content->setSizeDelta({0, 0});
            content->setAnchoredPosition({0, 0});
            grid = &content->gameObject().addComponent<engine::GridLayoutGroup>();
            grid->setCellSize({500, 700});
            grid->setSpacing({20, 0});
            grid->setConstraint(engine::GridLayoutGroup::Constraint::FixedRowCount, 1);
            grid->setFit(true, false);
            for (int i = 0; i < 3; ++i) rect("Page" + std::to_string(i), {0, 0}, {500, 700}, &content->gameObject());
            scroll->setContent(content);
            scroll->setAxes(true, false);

            dots = &rect("Indicators", {0, -500}, {300, 40}).gameObject();
            group = &dots->addComponent<engine::ToggleGroup>();
            const engine::Template dot("Dot", [](engine::Scene& s) -> GameObject& {
                GameObject& d = s.createObject("Dot");
                RectTransform::of(d).setSizeDelta({30, 30});
                d.addComponent<engine::Image>();
                d.addComponent<engine::Toggle>();
                return d;
            });
            GameObject* base = engine.instantiate(dot, dots);
            // The template sets no scale, so the 0.8 found later on the indicators shows that they
            // follow this base object.
            base->transform().setLocalScale({0.8f, 0.8f, 1});
            base->getComponent<engine::Toggle>()->setGroup(group);
            control = &dots->addComponent<PageControl>();
            control->indicatorBase = base->getComponent<engine::Toggle>();
            control->indicatorTemplate = dot;

            pager = &viewObject.addComponent<PagingScrollViewController>();
            pager->pageControl = control;
        }
        engine.step();
    }

    // Drags across the view by dx and lets go after a last move of `lastMove` pixels.
    void drag(float dx, float lastMove) {
        // After the 10 that starts the drag, five equal moves lead to dx: for -300 they stop at
        // -68, -126, -184, -242 and -300. The release adds lastMove as a step of its own, so a
        // case can drag fast and still let go slowly.
        const float side = dx < 0 ? -1.0f : 1.0f;
        press({0, 0});
        engine.step();
        move({10 * side, 0});  // the drag begins
        engine.step();
        for (int i = 1; i <= 5; ++i) {
            move({10 * side + (dx - 10 * side) * static_cast<float>(i) / 5, 0});
            engine.step();
        }
        release({dx + lastMove, 0});
        engine.step();
    }
    void showPage(int page) {
        // The content and the remembered page must change together, or the pager would judge the
        // next release against the page of the previous case.
        content->setAnchoredPosition({-kPageStep * static_cast<float>(page), 0});
        pager->prevPageIndex = page;
        engine.step();
    }
    float contentX() const { return content->anchoredPosition().x; }
    // Gives the first indicator that is on, or -1 for none. A second one that is on would go
    // unnoticed here, which is why some tests also count the group's active toggles.
    int pageShown() const {
        for (std::size_t i = 0; i < control->indicators.size(); ++i)
            if (control->indicators[i]->isOn()) return static_cast<int>(i);
        return -1;
    }

    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::GridLayoutGroup* grid = nullptr;
    GameObject* dots = nullptr;
    engine::ToggleGroup* group = nullptr;
    PageControl* control = nullptr;
    PagingScrollViewController* pager = nullptr;
};

TEST_F(PagingTest, AReleaseComesToRestOnAPage) {
    struct Case {
        const char* what;
        int from;
        float dx, lastMove;
        int page;
    };
    // The nearest page comes first: 300 / 520 is about 0.58 and gives page 1, 200 / 520 about 0.38
    // gives 0, and 900 / 520 about 1.73 gives 2. A flick adds a page only if that result is still
    // the starting page: 60 / 520 rounds to 0, so a last move of -8 makes it 1. The sum is held
    // within 0 and 2.
    const Case cases[] = {
        {"slow drag past half a page", 0, -300, 0, 1},
        {"slow drag short of half a page snaps back", 0, -200, 0, 0},
        {"slow drag across most of two pages", 0, -900, 0, 2},
        {"short flick left turns a page", 0, -60, -8, 1},
        {"short flick right turns back", 1, 60, 8, 0},
        {"a last move under 4 pixels is no flick", 0, -60, -3, 0},
        {"a flick on a drag that already left its page adds nothing", 0, -300, -8, 1},
        {"flick before the first page", 0, 60, 8, 0},
        {"flick past the last page", 2, -60, -8, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        showPage(c.from);
        drag(c.dx, c.lastMove);
        // A release that stays on its page is animated back too. The remembered page and the
        // indicator already name the target while the content is still on its way.
        EXPECT_TRUE(pager->isAnimating);
        EXPECT_EQ(pager->prevPageIndex, c.page);
        EXPECT_EQ(pageShown(), c.page);
        // Longer than the 0.3 s snap, so the content must have arrived.
        engine.stepSeconds(0.5);
        EXPECT_FALSE(pager->isAnimating);
        EXPECT_FLOAT_EQ(contentX(), -kPageStep * static_cast<float>(c.page));
        engine.stepFrames(30);  // the drag's speed does not carry the content on
        EXPECT_FLOAT_EQ(contentX(), -kPageStep * static_cast<float>(c.page));
    }
}

TEST_F(PagingTest, TheSnapEasesToThePageInItsDuration) {
    drag(-300, 0);
    const float start = contentX();
    // The content has to start to the right of page 1, or it could not move left on each frame
    // below.
    ASSERT_GT(start, -kPageStep);
    float last = start;
    for (int frame = 1; frame <= 15; ++frame) {  // a quarter second of a 0.3 s snap
        engine.step();
        EXPECT_LT(contentX(), last) << "frame " << frame;
        last = contentX();
    }
    EXPECT_GT(last, -kPageStep);
    EXPECT_TRUE(pager->isAnimating);
    // 15 + 4 frames at 60 a second are about 0.317 s, just past the duration.
    engine.stepFrames(4);
    EXPECT_FALSE(pager->isAnimating);
    EXPECT_FLOAT_EQ(contentX(), -kPageStep);

    // The snap runs on game time: frozen at time scale 0.
    drag(-60, -8);
    // The snap is under way before time stops. It heads for page 2: the content is near -580,
    // which rounds to page 1, and the flick adds one.
    engine.time().setTimeScale(0);
    engine.step();
    const float held = contentX();
    engine.stepFrames(30);
    EXPECT_FLOAT_EQ(contentX(), held);
    EXPECT_TRUE(pager->isAnimating);
}

TEST_F(PagingTest, ADragDuringASnapStopsIt) {
    drag(-300, 0);
    engine.stepFrames(5);
    ASSERT_TRUE(pager->isAnimating);
    press({0, 0});
    engine.step();
    // This move of 10 turns the press into a drag, and the position is read only after it.
    move({-10, 0});
    engine.step();
    EXPECT_FALSE(pager->isAnimating);
    const float held = contentX();
    engine.stepFrames(30);  // held under the finger, not carried on to the page
    EXPECT_FLOAT_EQ(contentX(), held);

    // Let go where the finger already was, so there is no flick and the nearest page alone
    // decides.
    release({-10, 0});
    engine.step();
    EXPECT_TRUE(pager->isAnimating);
    EXPECT_FLOAT_EQ(pager->initialPosition.x, held);  // the new snap starts where the content is
    EXPECT_FLOAT_EQ(pager->destPosition.x, -kPageStep);
}

TEST_F(PagingTest, ResizingTheViewRecentresThePagesOnTheNextFrame) {
    struct Case {
        Vec2 view;
        float side, upright;  // (view - cell) / 2, halves to even
    };
    // Two odd widths show the rounding: (601 - 500) / 2 = 50.5 gives 50, while 51.5 gives 52.
    // Rounding halves up would make the first 51, and cutting them off would make the second 51.
    const Case cases[] = {{{600, 800}, 50, 50}, {{601, 901}, 50, 100}, {{603, 800}, 52, 50}, {{700, 900}, 100, 100}};
    for (const Case& c : cases) {
        view->setSizeDelta(c.view);
        engine.step();
        const engine::Padding p = grid->padding();
        EXPECT_EQ(p.left, c.side) << c.view.x;
        EXPECT_EQ(p.right, c.side) << c.view.x;
        EXPECT_EQ(p.top, c.upright) << c.view.y;
        EXPECT_EQ(p.bottom, c.upright) << c.view.y;
    }
    // Lays the cells out with the new padding before the page is measured. Page 0 then spans 100
    // to 600 of 700, so its middle is at 350, half the view's width.
    grid->layout();
    const engine::Rect page = RectTransform::of(content->gameObject().child(0)).boundsIn(*view);
    EXPECT_FLOAT_EQ(page.center().x, 0);  // page 0 in the middle of the 700 x 900 view
    EXPECT_FLOAT_EQ(page.center().y, 0);
}

TEST_F(PagingTest, IndicatorsAreFiveWhateverThePages) {
    // The base object serves as a hidden pattern: it is inactive, yet the indicators made after it
    // are active.
    EXPECT_FALSE(control->indicatorBase->gameObject().activeSelf());
    ASSERT_EQ(control->indicators.size(), 5u);
    for (auto& dot : control->indicators) {
        EXPECT_TRUE(dot->gameObject().activeSelf());
        EXPECT_EQ(dot->gameObject().parent(), dots);
        EXPECT_FLOAT_EQ(dot->transform().localScale().x, 0.8f);
    }
    EXPECT_EQ(pageShown(), 0);
    EXPECT_EQ(group->activeToggles().size(), 1u);
}

TEST_F(PagingTest, CurrentPageSwitchesOneIndicatorOn) {
    control->SetCurrentPage(3);
    EXPECT_EQ(pageShown(), 3);
    EXPECT_EQ(group->activeToggles().size(), 1u);  // the group switched page 0 off
    // -1 and 5 lie just outside the five indicators. Such an index is ignored, not clamped, since
    // clamping would show 0 or 4.
    for (int outside : {-1, 5, 40}) {
        control->SetCurrentPage(outside);
        EXPECT_EQ(pageShown(), 3) << outside;
    }
}

TEST_F(PagingTest, FewerPagesDestroyIndicatorsFromTheEnd) {
    // Copied handles outlive the list's own entries, so they can tell which toggles were destroyed
    // and which were kept.
    std::vector<engine::Handle<engine::Toggle>> before = control->indicators;
    control->SetNumberOfPages(2);
    ASSERT_EQ(control->indicators.size(), 2u);
    // The list is short at once, but the objects are checked only after a step has let their
    // destruction take effect.
    engine.step();
    EXPECT_TRUE(before[0] && before[1]);
    EXPECT_FALSE(before[2] || before[3] || before[4]);
    EXPECT_EQ(dots->childCount(), 3u);  // the template and two indicators

    control->SetNumberOfPages(4);
    ASSERT_EQ(control->indicators.size(), 4u);
    // Growing again keeps the surviving indicators and appends new ones, which start switched off.
    EXPECT_EQ(control->indicators[0], before[0]);
    EXPECT_FALSE(control->indicators[3]->isOn());
}

TEST(HermiteCurveTest, EasesBetweenTwoKeys) {
    struct Case {
        const char* what;
        float out1, in2;
        double t;
        float value;
    };
    // Keys at t = 1 (value 0) and t = 1.3 (value 1).
    const Case cases[] = {
        {"before the first key", 0, 0, 0.5, 0},
        {"on the first key", 0.1f, 0, 1.0, 0},
        {"midway, flat slopes", 0, 0, 1.15, 0.5f},
        {"midway, out-slope 0.1", 0.1f, 0, 1.15, 0.5f + 0.125f * 0.3f * 0.1f},
        {"midway, in-slope 2", 0, 2, 1.15, 0.5f - 0.125f * 0.3f * 2},
        {"a quarter in, flat slopes", 0, 0, 1.075, 0.15625f},
        {"after the last key", 0.1f, 0, 9.0, 1},
    };
    for (const Case& c : cases) {
        // Halfway along, a slope adds or takes 1/8 of the key distance times the slope: 0.125 *
        // 0.3 * 0.1 lifts 0.5 to 0.50375, and an in-slope of 2 lowers it to 0.425. The two outer
        // slopes have no segment to shape and stay 0.
        const HermiteCurve curve({{1.0, 0, 0, c.out1}, {1.3, 1, c.in2, 0}});
        EXPECT_NEAR(curve.Evaluate(c.t), c.value, 1e-5f) << c.what;
    }
    // With both keys at the same time there is no span to divide by, and the later key's value
    // wins.
    EXPECT_FLOAT_EQ(HermiteCurve({{2.0, 0, 0, 0}, {2.0, 1, 0, 0}}).Evaluate(2.0), 1);  // a snap of no duration
}

}  // namespace
