// The popup base and its opener: the dimmed background behind each popup,
// its fades, and closing from any animation state.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/anim/animator_presets.h"
#include "popups/popup.h"
#include "popups/popup_opener.h"
#include "state/data_base.h"
#include "ui/ui_fixture.h"

namespace {

// The opener treats the name as the popup's kind, so two names are needed: a second copy of one
// kind is held back while the first is open, but the other kind may open over it.
constexpr const char* kTemplate = "TestPopup";
constexpr const char* kOtherTemplate = "OtherPopup";

// Registers two templates that hold nothing but an Animator and a Popup, so the tests see the base
// behaviour without any content of a particular popup. The engine and the canvas the popups land
// on are inherited from UiTest.
class PopupTest : public ui_test::UiTest {
protected:
    PopupTest() {
        // The builder lambda copies the name pointer because it runs later, when a popup is
        // opened, and by then the loop variable is gone.
        for (const char* name : {kTemplate, kOtherTemplate})
            engine.templates().add(name, [name](engine::Scene& scene) -> engine::GameObject& {
                engine::GameObject& root = scene.createObject(name);
                root.addComponent<engine::Animator>(engine::AnimatorPresets::popup());
                root.addComponent<Brisel::Popup>();
                return root;
            });
        opener = &engine.createObject("Opener").addComponent<Brisel::PopupOpener>();
        // The lookup is dereferenced at once, so the templates have to be registered before this
        // line.
        opener->popupPrefab = *engine.templates().find(kTemplate);
        engine.step();
    }
    // The pause flag is static and outlives the fixture; left set, it would leak into the next
    // test of the process.
    ~PopupTest() override { DataBase::bGamePause = false; }

    // The newest popup, opened as a button opens it.
    Brisel::Popup& openPopup(const char* kind = kTemplate) {
        opener->popupPrefab = *engine.templates().find(kind);
        opener->OpenPopup();
        // A popup is added after its background, which makes it the canvas's last child. When the
        // opener holds a second copy back, the last child is whatever was there before, so the
        // result is then not a new popup.
        engine::GameObject& last = canvasObject->child(canvasObject->childCount() - 1);
        return *last.getComponent<Brisel::Popup>();
    }
    // Needs a popup opened by OpenPopup: one opened as a window has no background to dereference.
    static engine::Image& backgroundOf(Brisel::Popup& popup) {
        return *popup.m_background.get()->getComponent<engine::Image>();
    }

    Brisel::PopupOpener* opener = nullptr;
};

TEST_F(PopupTest, EachBackgroundLiesDirectlyBehindItsPopupAndFadesInOverFourTenths) {
    Brisel::Popup& first = openPopup();
    // Read before a frame runs, because the first steps of the Open animation would already change
    // the scale.
    EXPECT_EQ(first.gameObject().transform().localScale().x, 0) << "grown by its Open animation, not by the opener";
    engine.step();
    Brisel::Popup& second = openPopup(kOtherTemplate);
    engine.step();

    // Two popups with a background each make four children. Later children lie in front, so the
    // order must be background, popup, background, popup.
    ASSERT_EQ(canvasObject->childCount(), 4u);
    EXPECT_EQ(&canvasObject->child(0), first.m_background.get());
    EXPECT_EQ(&canvasObject->child(1), &first.gameObject());
    EXPECT_EQ(&canvasObject->child(2), second.m_background.get()) << "in front of the older popup";
    EXPECT_EQ(&canvasObject->child(3), &second.gameObject());
    EXPECT_EQ(second.m_background.get()->name(), "PopupBackground");

    engine::Image& dim = backgroundOf(second);
    EXPECT_LT(dim.tint().a, 0.2f) << "starts transparent";
    // Together with the step above this runs past the 0.4 s fade, so the tint must have stopped at
    // full alpha.
    engine.stepSeconds(0.45);
    EXPECT_FLOAT_EQ(dim.tint().a, 1.0f);
}

TEST_F(PopupTest, CloseFromAnyStateFadesTheBackgroundAndDestroysBothAfterDestroyTime) {
    // The second round closes a popup whose animator is already playing Close, which must neither
    // block the close nor keep its objects alive.
    for (const char* state : {"Open", "Close"}) {
        SCOPED_TRACE(state);
        Brisel::Popup& popup = openPopup();
        engine.stepSeconds(0.5);
        auto* animator = popup.getComponent<engine::Animator>();
        animator->play(state);
        DataBase::bGamePause = true;
        // Handles turn false once their object is destroyed, so they can be tested at the end,
        // when the popup reference and the animator pointer may no longer be used.
        engine::ObjectHandle root = &popup.gameObject();
        engine::ObjectHandle background = popup.m_background;

        popup.Close();
        EXPECT_FALSE(DataBase::bGamePause);
        EXPECT_TRUE(animator->isInState("Close"));
        // 0.25 s lies after the 0.2 s fade but before destroyTime; the 0.3 s further down bring
        // the total to 0.55 s, by which both objects must be gone.
        engine.stepSeconds(0.25);
        ASSERT_TRUE(background) << "still there before destroyTime";
        EXPECT_FLOAT_EQ(background->getComponent<engine::Image>()->tint().a, 0.0f) << "faded out in 0.2 s";
        engine.stepSeconds(0.3);
        EXPECT_FALSE(root);
        EXPECT_FALSE(background);
    }
}

TEST_F(PopupTest, ASecondCopyOfAKindWaitsUntilTheFirstIsClosing) {
    Brisel::Popup& first = openPopup();
    openPopup();
    EXPECT_EQ(canvasObject->childCount(), 2u) << "one popup and its background";
    openPopup(kOtherTemplate);
    EXPECT_EQ(canvasObject->childCount(), 4u) << "another kind may open over it";

    // No frame runs between this close and the next opening, so the closing pair is still on the
    // canvas: 4 children plus a new popup and its background make 6.
    first.Close();
    Brisel::Popup& again = openPopup();
    EXPECT_NE(&again, &first) << "a closing popup no longer counts as open";
    EXPECT_EQ(canvasObject->childCount(), 6u);
}

TEST_F(PopupTest, PauseClearsOnlyWhenTheLastPopupHoldingItCloses) {
    struct Case {
        const char* name;
        bool firstHolds, secondHolds;
        bool pausedAfterFirstCloses;
    };
    // The pause outlasts the first close only if the second popup, still open, holds it. In the
    // third row the second does not, so the game runs again while that popup is still up.
    for (const Case c : {Case{"both hold it", true, true, true}, Case{"only the second holds it", false, true, true},
                         Case{"only the first holds it", true, false, false}}) {
        SCOPED_TRACE(c.name);
        DataBase::bGamePause = true;
        Brisel::Popup& first = openPopup();
        Brisel::Popup& second = openPopup(kOtherTemplate);
        first.holdsGamePause = c.firstHolds;
        second.holdsGamePause = c.secondHolds;
        first.Close();
        EXPECT_EQ(DataBase::bGamePause, c.pausedAfterFirstCloses);
        second.Close();
        EXPECT_FALSE(DataBase::bGamePause);
        // Lets both closed popups be destroyed, so the next case starts on an empty canvas.
        engine.stepSeconds(0.6);
    }
}

TEST_F(PopupTest, AWindowHasNoBackgroundAndStillCloses) {
    // Uses the template the constructor gave the opener, as OpenPopup would.
    opener->OpenWindow();
    EXPECT_TRUE(opener->bWindow);
    engine::GameObject& window = canvasObject->child(canvasObject->childCount() - 1);
    Brisel::Popup& popup = *window.getComponent<Brisel::Popup>();
    EXPECT_FALSE(popup.m_background) << "a window has no background";
    EXPECT_EQ(canvasObject->childCount(), 1u);

    engine::ObjectHandle handle = &window;
    popup.Close();
    engine.stepSeconds(0.6);
    EXPECT_FALSE(handle);
}

}  // namespace
