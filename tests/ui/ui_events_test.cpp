// Pointer events: what a touch lands on, what it goes to, and whether the
// board may still take it.
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

using engine::PointerEventData;
using engine::Vec2;
using engine::GameObject;
using engine::RectTransform;
using ui_test::UiTest;

namespace {

// Writes every pointer event it gets into a shared journal.
class Listener : public engine::Component,
                 public engine::PointerHandler,
                 public engine::BeginDragHandler,
                 public engine::DragHandler,
                 public engine::EndDragHandler {
public:
    // Holds the journal by reference, so listeners built on the same vector record their events in
    // one common order, across objects.
    Listener(std::vector<std::string>& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void onPointerEnter(PointerEventData&) override { note("enter"); }
    void onPointerExit(PointerEventData&) override { note("exit"); }
    void onPointerDown(PointerEventData&) override { note("down"); }
    void onPointerUp(PointerEventData&) override { note("up"); }
    void onPointerClick(PointerEventData&) override { note("click"); }
    void onBeginDrag(PointerEventData&) override { note("begin"); }
    void onDrag(PointerEventData&) override { note("drag"); }
    void onEndDrag(PointerEventData&) override { note("end"); }

private:
    // An entry reads name, colon, event, so the listener named front notes a press as front:down.
    void note(const char* what) { journal_.push_back(name_ + ":" + what); }
    std::vector<std::string>& journal_;
    std::string name_;
};

// Takes clicks only.
class Clicker : public engine::Component, public engine::PointerClickHandler {
public:
    // Handles the click but no drag, which leaves a drag that starts here free to go to an
    // ancestor.
    void onPointerClick(PointerEventData&) override { ++clicks; }
    int clicks = 0;
};

}  // namespace

class UiEventsTest : public UiTest {
protected:
    // Empties the journal as it returns it, so an expectation sees just the events since the
    // previous take.
    std::vector<std::string> take() { return std::exchange(journal, {}); }
    Listener& listen(engine::GameObject& o, const std::string& name) { return o.addComponent<Listener>(journal, name); }
    std::vector<std::string> journal;
};

TEST_F(UiEventsTest, TheTopmostTargetTakesTheTouchAndTheBoardIgnoresIt) {
    // Back spans x -200 to 200 and Front 0 to 200, so x 150 lies on both and x -150 on Back alone.
    auto& back = image("Back", {0, 0}, {400, 400});
    auto& front = image("Front", {100, 0}, {200, 200});  // a later sibling: drawn on top
    listen(back.gameObject(), "back");
    listen(front.gameObject(), "front");

    // One tap and its single frame yield the whole sequence from enter to click. Back stays silent
    // although the point is inside it too.
    tap({150, 0});
    EXPECT_TRUE(events().consumedThisFrame());
    EXPECT_EQ(take(), (std::vector<std::string>{"front:enter", "front:down", "front:up", "front:click"}));

    // The pointer was still counted as over Front after the first tap, so Front gets its exit
    // before Back gets its enter.
    tap({-150, 0});
    EXPECT_TRUE(events().consumedThisFrame());
    EXPECT_EQ(take(), (std::vector<std::string>{"front:exit", "back:enter", "back:down", "back:up", "back:click"}));

    // Canvas (450, 800) is pixel (990, 160): on the 1080 x 1920 screen, but outside both images.
    tap({450, 800});  // nothing of the UI there: the board's press
    EXPECT_FALSE(events().consumedThisFrame());
    EXPECT_FALSE(events().pointerOverUi());
    engine.step();
    EXPECT_FALSE(events().consumedThisFrame());  // only the frame of the press counts
}

TEST_F(UiEventsTest, WhatTouchesCannotReach) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; a case can
        // change just the object it is handed.
        void (*setUp)(engine::GameObject& top);
    };
    const Case cases[] = {
        {"not a raycast target", [](engine::GameObject& top) { top.getComponent<engine::Image>()->setRaycastTarget(false); }},
        {"inactive", [](engine::GameObject& top) { top.setActive(false); }},
        {"image disabled", [](engine::GameObject& top) { top.getComponent<engine::Image>()->setEnabled(false); }},
        {"under a group that lets touches through",
         [](engine::GameObject& top) { top.addComponent<engine::CanvasGroup>().setBlocksRaycasts(false); }},
        {"shrunk to nothing", [](engine::GameObject& top) { top.transform().setLocalScale({0, 0, 1}); }},
    };
    for (const auto& c : cases) {
        auto& under = image("Under", {0, 0}, {400, 400});
        // Created after Under and centred on the same point, so Top would win the raycast if the
        // case's change did not rule it out.
        auto& top = image("Top", {0, 0}, {100, 100});
        c.setUp(top.gameObject());
        engine.step();
        EXPECT_EQ(events().raycast(pixel({0, 0})), &under.gameObject()) << c.name;
        // Both images go before the next case builds its own pair, so a leftover cannot answer the
        // next raycast.
        under.gameObject().destroy();
        top.gameObject().destroy();
        engine.step();
    }
    // A caption is not a target by default, so it leaves the press to what is under it.
    auto& button = image("Button", {0, 0}, {300, 100});
    auto& caption = rect("Caption", {0, 0}, {300, 100}, &button.gameObject()).gameObject().addComponent<engine::Text>("OK");
    EXPECT_FALSE(caption.raycastTarget());
    // The caption covers the button exactly, so this point hits both and the result rests on the
    // raycast target flag alone.
    EXPECT_EQ(events().raycast(pixel({0, 0})), &button.gameObject());
}

TEST_F(UiEventsTest, AHigherSortingOrderIsOnTopWhateverTheOrderOfCreation) {
    engine::GameObject& overlay = engine.createObject("TransitionCanvas");
    overlay.addComponent<engine::Canvas>().setSortingOrder(100);
    // Fade fills the screen and is created before Later. By creation order Later would win, so the
    // expected result can come only from sorting order 100 against 0.
    auto& fade = image("Fade", {0, 0}, {1080, 1920}, &overlay);
    canvas->setSortingOrder(0);
    auto& later = image("Later", {0, 0}, {200, 200});  // created after, but on the lower canvas
    EXPECT_EQ(events().raycast(pixel({0, 0})), &fade.gameObject());
    // With the overlay inactive the same point finds Later, which shows that it was reachable and
    // merely covered.
    overlay.setActive(false);
    EXPECT_EQ(events().raycast(pixel({0, 0})), &later.gameObject());
}

TEST_F(UiEventsTest, RowsClippedByAViewportTakeNoTouch) {
    auto& viewport = image("Viewport", {0, 0}, {400, 200});
    viewport.gameObject().addComponent<engine::RectMask>();
    auto& row = image("Row", {0, 100}, {400, 100}, &viewport.gameObject());  // its top half is out of sight
    // The viewport spans y -100 to 100 and the row 50 to 150. At y 120 the point is inside the row
    // but clipped, and nothing else lies there; y 70 is inside both.
    EXPECT_EQ(events().raycast(pixel({0, 120})), nullptr);
    EXPECT_EQ(events().raycast(pixel({0, 70})), &row.gameObject());
}

TEST_F(UiEventsTest, ClicksNeedTheReleaseOnTheSameControl) {
    auto& a = image("A", {-200, 0}, {200, 200});
    auto& b = image("B", {200, 0}, {200, 200});
    auto& clicksA = a.gameObject().addComponent<Clicker>();
    auto& clicksB = b.gameObject().addComponent<Clicker>();
    // A caption that is a target passes the click up to its button.
    auto& label = rect("Label", {0, 0}, {100, 50}, &a.gameObject()).gameObject().addComponent<engine::Text>("A");
    // Text is not a target by default. Without this the tap would land on the image directly and
    // the way up from a child would go untested.
    label.setRaycastTarget(true);

    tap({-200, 0});
    EXPECT_EQ(clicksA.clicks, 1);

    // A gets the press and B the release, so neither counts a click; A's count of 1 is left from
    // the tap above.
    press({-200, 0});
    engine.step();
    release({200, 0});
    engine.step();
    EXPECT_EQ(clicksA.clicks, 1);
    EXPECT_EQ(clicksB.clicks, 0);
}

TEST_F(UiEventsTest, ADragFromARowGoesToTheScrollViewAndCancelsTheClick) {
    auto& view = image("ScrollView", {0, 0}, {400, 400});
    auto& scroll = view.gameObject().addComponent<engine::ScrollRect>();
    auto& content = rect("Content", {0, 0}, {400, 1200}, &view.gameObject());
    scroll.setContent(&content);
    auto& row = image("Row", {0, 0}, {400, 100}, &content.gameObject());
    auto& clicks = row.gameObject().addComponent<Clicker>();
    // The listener shares the scroll view's object, so it records what is passed up from the row,
    // which handles clicks and nothing else.
    listen(view.gameObject(), "view");

    press({0, 0});
    engine.step();
    move({0, 5});  // under the drag threshold: still a press
    engine.step();
    move({0, 60});  // the drag begins here
    engine.step();
    move({0, 100});
    engine.step();
    release({0, 100});
    engine.step();
    EXPECT_EQ(clicks.clicks, 0);
    // The move to 5 leaves no entry. The move to 60 gives both begin and the first drag, the move
    // to 100 the second drag, and the release gives up before end.
    EXPECT_EQ(take(), (std::vector<std::string>{"view:enter", "view:down", "view:begin", "view:drag", "view:drag",
                                                "view:up", "view:end"}));
    EXPECT_FALSE(scroll.dragging());
    // Dragging upwards raises the content's y, which scrolls the list down.
    EXPECT_GT(content.anchoredPosition().y, 0);
}

TEST_F(UiEventsTest, TheEventSystemOutlivesSceneLoadsAndServesTheNewScenesCanvas) {
    int clicks = 0;
    // The builder runs anew on each load, while the counter it captures lives in the test and adds
    // up across both loads.
    engine.scenes().registerScene("LevelScenePortrait", [&clicks](engine::Scene& scene) {
        engine::GameObject& root = scene.createObject("Canvas");
        root.addComponent<engine::Canvas>();
        engine::GameObject& play = root.createChild("PlayButton");
        RectTransform::of(play).setSizeDelta({200, 200});
        play.addComponent<engine::Image>();
        play.addComponent<engine::Button>().onClick().add([&clicks] { ++clicks; });
    });
    engine::UiEvents* before = &events();
    // The first load replaces the fixture's canvas, so the canvas pointers and the helpers that
    // default to them must not be used from here on. The second load replaces a scene of the same
    // name.
    for (int load = 0; load < 2; ++load) {
        engine.scenes().loadScene("LevelScenePortrait");
        engine.step();
        EXPECT_EQ(&events(), before);
        EXPECT_EQ(events().canvases().size(), 1u);  // the old scene's canvas is gone
        tap({0, 0});
        // Each load's own button must take one tap: 1 after the first load, 2 after the second.
        EXPECT_EQ(clicks, load + 1);
    }
}
