// Making floating texts: where they stand on "ScoreCanvas" and that
// several live side by side.
#include "effects/score_popup.h"
#include "effects/block_feel.h"
#include "effects/confetti.h"
#include "effects/score_count.h"
#include "effects/score_liner.h"
#include "effects_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <set>
#include <string>

namespace {

// Builds a scene with a canvas, a text template and the popup component, then drives popups by
// stepping the engine and reading back what stands under the canvas. SetUp registers the template
// first, because the popup's two template fields are filled by looking it up by name. A test calls
// an output method, gathers the live texts with texts(), steps time and looks at where they are or
// whether they are gone. Pointers from texts() hold just as long as the text lives, so the list is
// fetched again after stepping. The DataBase flags are static, so their values do not end with the
// fixture.
class ScorePopupTest : public effects_test::EffectsTest {
protected:
    void SetUp() override {
        // The ScoreLiner added here is what texts() recognises a popup by; a template without it
        // would leave the tests seeing no texts.
        e.templates().add("ScoreText", [](engine::Scene& s) -> engine::GameObject& {
            auto& root = s.createObject("ScoreText");
            engine::RectTransform::of(root).setSizeDelta({600, 100});
            root.addComponent<engine::Text>();
            root.addComponent<ScoreLiner>();
            return root;
        });
        // Stays open until SetUp returns, so the template fields below are filled in before the
        // build scope closes.
        engine::Engine::Build build(e);
        canvas = &e.createObject("ScoreCanvas");
        canvas->addComponent<engine::Canvas>();
        auto& root = e.createObject("GameRoot");
        popup = &root.addComponent<ScorePopup>();
        popup->ScoreTemplate = *e.templates().find("ScoreText");
        // Both kinds of popup share one template, so texts() finds a banner as well as a score
        // text.
        popup->GameClearTemplate = popup->ScoreTemplate;
    }
    // Goes through direct children in child order, so made[0] belongs to the first output call and
    // made[1] to the second. Confetti pieces carry no ScoreLiner and are passed over.
    std::vector<engine::GameObject*> texts() const {
        std::vector<engine::GameObject*> out;
        for (std::size_t i = 0; i < canvas->childCount(); ++i)
            if (canvas->child(i).getComponent<ScoreLiner>()) out.push_back(&canvas->child(i));
        return out;
    }
    // The text's centre above the canvas's bottom edge, in canvas units.
    float heightAboveBottom(engine::GameObject& text) const {
        // Corners 0 and 2 lie diagonally opposite, so the mean of their y values is the centre.
        // The canvas has its origin in the middle: at a height of 1000 its bottom is -500, and
        // corners at -150 and -50 give a centre of -100, which is 400 above the bottom.
        const auto corners = engine::RectTransform::of(text).worldCorners();
        const float bottom = -canvas->getComponent<engine::Canvas>()->size().y / 2;
        return (corners[0].y + corners[2].y) / 2 - bottom;
    }

    engine::GameObject* canvas = nullptr;
    ScorePopup* popup = nullptr;
};

TEST_F(ScorePopupTest, TextsStartAtTheBottomCentrePlusTheirHeight) {
    // The last check compares English wording, so the language is fixed before the text is made.
    DataBase::LangJapanese = false;
    popup->MovesOutput(2);
    popup->GameClearOutput();
    auto made = texts();
    ASSERT_EQ(made.size(), 2u);
    // Over the board, under the status bar (about 1570 units up).
    EXPECT_NEAR(heightAboveBottom(*made[0]), ScorePopup::kMovesHeight, 0.01f);
    EXPECT_NEAR(heightAboveBottom(*made[1]), ScorePopup::kBannerHeight, 0.01f);
    EXPECT_LE(ScorePopup::kTextHeight + ScoreLiner::kRise, 1570) << "a rising text stops under the status bar";
    EXPECT_EQ(engine::RectTransform::of(*made[0]).anchorMin(), (engine::Vec2{0.5f, 0}));
    EXPECT_EQ(engine::RectTransform::of(*made[0]).anchorMax(), (engine::Vec2{0.5f, 0}));
    EXPECT_EQ(made[0]->getComponent<engine::Text>()->text(), "Moves 2 +200");
}

TEST_F(ScorePopupTest, WordAndRescueTextsOfOneFrameOverlapAndEachClearsItsOwnFlag) {
    // Raised by hand so that the checks at the end can show each flag being lowered when its text
    // finishes.
    DataBase::bScoreOutputNow = DataBase::bRescueOutputNow = true;
    popup->ScoreOutput(5);
    popup->RescueOutput(2);
    auto made = texts();
    ASSERT_EQ(made.size(), 2u);
    e.stepSeconds(1);
    EXPECT_NEAR(heightAboveBottom(*made[0]), heightAboveBottom(*made[1]), 0.01f);
    EXPECT_NEAR(heightAboveBottom(*made[0]), ScorePopup::kTextHeight + ScoreLiner::kRise / 2,
                10);  // half-way up its rise
    // Brings the total to 2.1 seconds, past the end of both texts. The pointers in made are not
    // used from here on.
    e.stepSeconds(1.1);
    EXPECT_TRUE(texts().empty());
    EXPECT_FALSE(DataBase::bScoreOutputNow);
    EXPECT_FALSE(DataBase::bRescueOutputNow);
}

TEST_F(ScorePopupTest, TheClearThrowsConfettiThatIsGoneWhenItEnds) {
    popup->GameClearOutput();
    auto* confetti = canvas->getComponent<Confetti>();
    ASSERT_NE(confetti, nullptr);
    EXPECT_EQ(confetti->piecesAlive(), Confetti::kPieces);
    // The extra 0.1 second steps past the last frame of the effect, so a piece ending right at
    // kLength is gone too.
    e.stepSeconds(Confetti::kLength + 0.1);
    EXPECT_EQ(confetti->piecesAlive(), 0);
    // In this scene the canvas holds nothing lasting except popup texts, so a leftover piece would
    // make the child count larger than the text count.
    EXPECT_EQ(canvas->childCount(), texts().size()) << "no piece is left on the canvas";
}

TEST_F(ScorePopupTest, TheMovesBonusFliesIntoTheScoreAndPopsIt) {
    engine::GameObject* score = nullptr;
    {
        // The inner braces close the build before MovesOutput is called, so the score object is
        // complete by then.
        engine::Engine::Build build(e);
        score = &canvas->createChild("Score Amount");
        engine::RectTransform::of(*score).setSizeDelta({246, 96});
        engine::RectTransform::of(*score).setAnchoredPosition({-128, 852});
        score->addComponent<BlockFeel>();
    }
    popup->MovesOutput(3);
    auto made = texts();
    ASSERT_EQ(made.size(), 1u);
    // Taken before any stepping, as the reference for both the standing phase and the flight to
    // the left.
    const float x0 = engine::RectTransform::of(*made[0]).anchoredPosition().x;
    e.stepSeconds(0.8);
    EXPECT_EQ(engine::RectTransform::of(*made[0]).anchoredPosition().x, x0) << "it stands a moment first";
    bool popped = false;
    // The limit of 90 frames ends the loop even if the text never goes away; the check after it
    // then fails instead of hanging.
    for (int i = 0; i < 90 && !texts().empty(); ++i) {
        e.step();
        // Remembers a pop once seen, since the movement may be over again before the loop ends.
        popped = popped || score->getComponent<BlockFeel>()->moving();
        // made[0] may be read just while a text is still alive, so texts() is asked again after
        // the step.
        if (!texts().empty() && !popped) {
            const auto at = engine::RectTransform::of(*made[0]).anchoredPosition();
            EXPECT_LE(at.x, x0 + 0.01f);  // on its way left and up
        }
    }
    EXPECT_TRUE(popped) << "the score pops as the bonus lands";
    EXPECT_TRUE(texts().empty());
}

TEST_F(ScorePopupTest, ASkippedClearSendsNoBonusTextOverTheResult) {
    engine::GameObject* score = nullptr;
    {
        engine::Engine::Build build(e);
        score = &canvas->createChild("Score Amount");
        score->addComponent<engine::Text>("1500");
    }
    // Set before both calls: with the clear already ended, MovesOutput makes no text and the label
    // keeps its final number.
    DataBase::bGameClearEnd = true;
    popup->MovesOutput(3);
    popup->CountScoreAsBonusLands(1200, 1500, [](int v) { return std::to_string(v); });
    EXPECT_TRUE(texts().empty());
    EXPECT_EQ(score->getComponent<engine::Text>()->text(), "1500") << "the final score, not counted";
    // The flag is static, so leaving it set would suppress the bonus text in later tests. The
    // checks above are EXPECT, not ASSERT, so a failed one still reaches this line.
    DataBase::bGameClearEnd = false;
}

// The score label holds the old score while the bonus flies, then counts up
// through the numbers in between, never backwards, and ends exactly on the new score.
TEST_F(ScorePopupTest, TheScoreCountsUpAsTheBonusLands) {
    engine::GameObject* score = nullptr;
    {
        engine::Engine::Build build(e);
        score = &canvas->createChild("Score Amount");
        engine::RectTransform::of(*score).setSizeDelta({246, 96});
        score->addComponent<engine::Text>("1200");
    }
    // Reads the label afresh at each call and turns it into a number, so the label must hold plain
    // digits as the formatter below writes them.
    const auto shown = [&] { return std::stoi(score->getComponent<engine::Text>()->text()); };
    popup->MovesOutput(3);
    popup->CountScoreAsBonusLands(1200, 1500, [](int v) { return std::to_string(v); });
    EXPECT_EQ(shown(), 1200);
    // Stops two frames short of the landing at 60 frames a second, which leaves room for rounding.
    // A delay of 1.5 seconds, for example, would give 90 - 2 = 88 frames.
    e.stepFrames(static_cast<int>(ScorePopup::kScoreCountDelay * 60) - 2);
    EXPECT_EQ(shown(), 1200) << "the old score until the bonus lands";
    // Collects the distinct values strictly between old and new score. A label jumping straight
    // from 1200 to 1500 would leave it empty.
    std::set<int> between;
    int last = shown();
    // Has to cover the two frames held back above as well as the whole count, since the final
    // value is checked right after.
    for (int i = 0; i < 60; ++i) {
        e.step();
        EXPECT_GE(shown(), last);
        last = shown();
        if (last > 1200 && last < 1500) between.insert(last);
    }
    EXPECT_EQ(shown(), 1500);
    EXPECT_GE(between.size(), 5u) << "it counts, it does not jump";
    EXPECT_FALSE(score->getComponent<ScoreCount>()->counting());
}

TEST_F(ScorePopupTest, ScoreCountEndsOnItsTargetForAnyGain) {
    // Includes the smallest gain, 900 to 901, which has no number in between, and no gain at all,
    // 500 to 500, where start and end must both give 500. The check just before the end guards
    // against overshooting.
    struct Case {
        int from, to;
    } cases[] = {{0, 100}, {1200, 1500}, {900, 901}, {500, 500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        EXPECT_EQ(ScoreCount::shownAt(c.from, c.to, 0), c.from);
        EXPECT_EQ(ScoreCount::shownAt(c.from, c.to, ScoreCount::kDuration), c.to);
        EXPECT_LE(ScoreCount::shownAt(c.from, c.to, ScoreCount::kDuration * 0.99f), c.to);
    }
}

}  // namespace
