// Floating score texts: their wording, timings, opacity and the flags they
// hand back to the score step.
#include <functional>

#include "effects/score_liner.h"
#include "effects_fixture.h"
#include "engine/ui/text.h"

namespace {

using effects_test::EffectsTest;

// Each call of text() points the handle at the newest object, so label(), opacity() and alive()
// speak of that one. The first two need it to be still there.
class ScoreLinerTest : public EffectsTest {
protected:
    // A text object at (0, 1400) as the popup makes it.
    ScoreLiner& text() {
        auto& o = e.createObject("ScoreText(Clone)");
        o.addComponent<engine::Text>();
        // Placed before the ScoreLiner is added, so that the liner's startPosition can be this
        // place.
        o.transform().setLocalPosition({0, 1400, 1});
        handle = &o;
        return o.addComponent<ScoreLiner>();
    }
    std::string label() const { return handle->getComponent<engine::Text>()->text(); }
    float opacity() const { return handle->getComponent<engine::Text>()->color().a; }
    // The handle turns false once its object is destroyed, which a plain pointer could not tell.
    bool alive() const { return static_cast<bool>(handle); }

    engine::ObjectHandle handle;
};

// Every kind runs twice, first for the Japanese wording, then for the English wording together
// with the flags and the 2 s life.
TEST_F(ScoreLinerTest, EachKindWritesItsGainAndClearsOnlyItsOwnFlagWhenItEnds) {
    struct Case {
        std::function<void(ScoreLiner&)> start;
        const char* wording;
        bool clearsScore, clearsRescue;
        const char* japanese;
    } cases[] = {
        {[](ScoreLiner& s) { s.UpperScore(5); }, "Letter 5 +550", true, false, "5文字 +550"},
        {[](ScoreLiner& s) { s.UpperScore(3); }, "Letter 3 +200", true, false, "3文字 +200"},
        {[](ScoreLiner& s) { s.UpperScore(8); }, "Letter 8 +1450", true, false, "8文字 +1450"},
        {[](ScoreLiner& s) { s.UpperScore(0); }, "Letter 0 +50", true, false, "0文字 +50"},
        {[](ScoreLiner& s) { s.UpperRescue(2); }, "Rescue 2 +600", false, true, "救出 2 +600"},
        {[](ScoreLiner& s) { s.MovesScore(4); }, "Moves 4 +400", false, false, "のこり手数 4 +400"},
    };
    for (const auto& c : cases) {
        DataBase::LangJapanese = true;
        c.start(text());
        EXPECT_EQ(label(), c.japanese);
        // Outlasts the first text, which would otherwise end during the second run and clear a
        // flag there.
        e.stepSeconds(2.1);
        // A static that clearFlags does not reset; each case leaves it at false.
        DataBase::LangJapanese = false;
        // Both flags are raised, so clearing the wrong one shows as well as failing to clear the
        // right one.
        DataBase::bScoreOutputNow = DataBase::bRescueOutputNow = true;
        c.start(text());
        EXPECT_EQ(label(), c.wording);
        // Stops at 1.9 s, just short of the end, where both flags must still stand; the 0.15 s
        // below reaches 2.05 s, just past it.
        e.stepSeconds(1.9);
        EXPECT_TRUE(alive()) << c.wording;
        EXPECT_TRUE(DataBase::bScoreOutputNow && DataBase::bRescueOutputNow) << c.wording;
        e.stepSeconds(0.15);
        EXPECT_FALSE(alive()) << c.wording << ": the text is gone after 2 s";
        EXPECT_EQ(DataBase::bScoreOutputNow, !c.clearsScore) << c.wording;
        EXPECT_EQ(DataBase::bRescueOutputNow, !c.clearsRescue) << c.wording;
    }
}

// The climb is even over the 2 s life: at 0.5 s a quarter of it has passed, so the text stands a
// quarter of kRise above 1400.
TEST_F(ScoreLinerTest, RisingTextClimbsItsRiseWhileFadingInHoldingAndFadingOut) {
    ScoreLiner& s = text();
    s.UpperScore(4);
    EXPECT_TRUE(s.iMove);
    EXPECT_EQ(s.startPosition.y, 1400);
    struct Sample {
        double at;  // seconds since the start
        float y, alpha;
    } samples[] = {
        {0.1, 1400 + ScoreLiner::kRise * 0.05f, 0.5f},  // fading in
        {0.5, 1400 + ScoreLiner::kRise * 0.25f, 1.0f},  // holding
        {1.5, 1400 + ScoreLiner::kRise * 0.75f, 0.5f},  // fading out, still rising
    };
    double now = 0;
    for (const auto& p : samples) {
        // The sample times count from the start, so only the difference is stepped: 0.1, then 0.4,
        // then 1.0 s.
        e.stepSeconds(p.at - now);
        now = p.at;
        EXPECT_NEAR(handle->transform().localPosition().y, p.y, 5) << p.at;
        EXPECT_NEAR(opacity(), p.alpha, 0.03f) << p.at;
    }
    EXPECT_EQ(handle->transform().localPosition().x, 0);
}

TEST_F(ScoreLinerTest, StandingTextStaysPutAndFadesInItsLastFivePercent) {
    text().MovesScore(3);
    // t is the share of the 2 s life that has passed, here 0.9, before the fade that begins at
    // 0.95.
    e.stepSeconds(1.8);
    EXPECT_EQ(handle->transform().localPosition().y, 1400);
    EXPECT_EQ(opacity(), 1.0f);
    e.stepSeconds(0.15);  // t = 0.975
    // Half-way through the last 5 percent. One frame changes the opacity by about 0.17 here, so
    // the tolerance allows for being a single frame off.
    EXPECT_NEAR(opacity(), 0.5f, 0.2f);
}

// Only 1 s of the 2 s life has passed at the freeze. The 5 s of frozen frames must not count, and
// the last 1.1 s bring the total to 2.1 s.
TEST_F(ScoreLinerTest, FrozenTimeHoldsATextUntilTimeRunsAgain) {
    text().UpperRescue(1);
    DataBase::bRescueOutputNow = true;
    e.stepSeconds(1);
    e.time().setTimeScale(0);
    // Lets the freeze take hold before the height is read.
    e.step();
    const float y = handle->transform().localPosition().y;
    e.stepSeconds(5);
    EXPECT_EQ(handle->transform().localPosition().y, y);
    EXPECT_TRUE(DataBase::bRescueOutputNow);
    e.time().setTimeScale(1);
    e.stepSeconds(1.1);
    EXPECT_FALSE(alive());
    EXPECT_FALSE(DataBase::bRescueOutputNow);
}

// The banner lives 4 s: the checks fall at 1.95 and 2.05 s around the half, and at 3.85 and 4.05 s
// around the end.
TEST_F(ScoreLinerTest, ClearBannerRaisesTheMovesBonusOnceAtHalfTimeAndTheEndWhenItGoes) {
    text().GameClear();
    e.stepSeconds(1.95);
    EXPECT_FALSE(DataBase::bMovesOutputFlg);
    e.stepSeconds(0.1);
    EXPECT_TRUE(DataBase::bMovesOutputFlg);
    EXPECT_FALSE(DataBase::bMovesOutputNow);

    // The score step takes the bonus; the banner goes on checking and must not raise it again.
    DataBase::bMovesOutputFlg = false;
    // The test plays the score step's part: it lowers the request and marks the bonus as being
    // shown. The banner is still past its half, so it has to remember that it already asked.
    DataBase::bMovesOutputNow = true;
    e.stepSeconds(1.8);
    EXPECT_FALSE(DataBase::bMovesOutputFlg);
    EXPECT_FALSE(DataBase::bGameClearEnd);
    EXPECT_TRUE(alive());
    e.stepSeconds(0.2);
    EXPECT_TRUE(DataBase::bGameClearEnd);
    EXPECT_FALSE(alive());
}

// The first press comes at about 0.15 s and must be ignored; the second, at about 0.7 s, is
// accepted.
TEST_F(ScoreLinerTest, ClearBannerBurstsInAndATapAfterItsFirstHalfSecondEndsItWithTheBonusCounted) {
    text().GameClear();
    EXPECT_EQ(handle->transform().localScale().x, 0);
    e.stepSeconds(0.15);
    EXPECT_GT(handle->transform().localScale().x, 0.5f);
    e.input().injectPress(270, 400);  // too soon: the tap that ended the stage must not skip its clear
    e.step();
    // The button has to come up again, or the later press would not be a new one.
    e.input().injectRelease(270, 400);
    e.step();
    EXPECT_TRUE(alive());
    e.stepSeconds(0.5);
    // The burst has settled at exactly full size by now.
    EXPECT_EQ(handle->transform().localScale().x, 1);
    EXPECT_FALSE(DataBase::bMovesOutputFlg);
    e.input().injectPress(270, 400);
    // One frame must do it all. The tap comes long before the 2 s mark that normally raises the
    // bonus, so ending the banner has to raise it too, or the remaining moves would go uncounted.
    e.step();
    EXPECT_TRUE(DataBase::bMovesOutputFlg) << "the bonus is still counted";
    EXPECT_TRUE(DataBase::bGameClearEnd);
    EXPECT_FALSE(alive());
}

}  // namespace
