// The stage's counters: missions, stars and rescues by slot.
#include <gtest/gtest.h>

#include "stage/stage_status.h"

namespace {

// 3 animals (2 of slot 1, 1 of slot 3), 5 moves, letter mission 4, score mission 500.
StageStatus makeStatus() {
    // Slot 2 gets a kind below although its count is 0; the three kind numbers only have to differ
    // from each other.
    StageStatus s(3, 2, 0, 1, 5, 4, 500, 0, 60);
    s.AnimalTypeOK1 = static_cast<AnimalType>(4);
    s.AnimalTypeOK2 = static_cast<AnimalType>(8);
    s.AnimalTypeOK3 = static_cast<AnimalType>(12);
    return s;
}

TEST(StageStatusTest, MissionStarsComeOnceEach) {
    struct Case {
        const char* what;
        int score;
        const char* word;
        int stars;
        bool letter, scoreMet;
    } cases[] = {
        {"nothing met", 100, "CAT", 0, false, false},
        {"a long enough word", 100, "CATS", 1, true, false},
        {"the score reached", 500, "", 1, false, true},
        {"both in one call", 800, "BASTE", 2, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh status for each case, because a mission once met stays met.
        StageStatus s = makeStatus();
        s.Score = c.score;
        // StarCheck returns whether this call earned a star, not whether a mission is met, so the
        // repeated call below returns false.
        EXPECT_EQ(s.StarCheck(c.word), c.stars > 0);
        EXPECT_EQ(s.star, c.stars);
        EXPECT_EQ(s.b_letter, c.letter);
        EXPECT_EQ(s.b_score, c.scoreMet);
        EXPECT_FALSE(s.StarCheck(c.word)) << "a met mission gives no second star";
        EXPECT_EQ(s.star, c.stars);
    }
}

TEST(StageStatusTest, StarsLightInTheOrderEarned) {
    StageStatus s = makeStatus();
    // Five letters meet the letter mission of four while the score is still 0, so one star is
    // earned and the first place lights.
    s.StarCheck("BASTE");
    EXPECT_EQ(s.bstar, (std::array<bool, 3>{true, false, false}));
    s.StarClearAdd();
    EXPECT_EQ(s.star, 2);
    EXPECT_EQ(s.bstar, (std::array<bool, 3>{true, true, false}));
}

TEST(StageStatusTest, RescuesCountInTheFirstSlotOfTheirKind) {
    StageStatus s = makeStatus();
    s.AnimalTypeOK3 = s.AnimalTypeOK1;  // a kind shared by two slots counts in the first
    s.AnimalUpdate(static_cast<AnimalType>(4));
    s.AnimalUpdate(static_cast<AnimalType>(8));
    s.AnimalUpdate(static_cast<AnimalType>(30));  // no slot of this kind: only the sum falls
    EXPECT_EQ(s.Animal1OK, 1);
    EXPECT_EQ(s.Animal2OK, 1);
    EXPECT_EQ(s.Animal3OK, 0);
    // The sum starts at 3 and falls with each of the three calls, the one without a slot included.
    EXPECT_EQ(s.AnimalSum, 0);
}

TEST(StageStatusTest, RewardGivesTenMovesTheFullTimeAndRescueScore) {
    StageStatus s = makeStatus();
    s.Hand = 0;
    s.currentTime = 0;
    s.Score = 1234;
    s.Animal1OK = 2;
    s.Animal3OK = 1;
    s.star = 1;
    s.AdRewordUpdate();
    EXPECT_EQ(s.Hand, 10);
    EXPECT_EQ(s.currentTime, 60.0f);
    // Three rescues, two in slot 1 and one in slot 3, at 300 each; the 1234 points are dropped.
    EXPECT_EQ(s.Score, 900);
    EXPECT_EQ(s.star, 1);
}

TEST(StageStatusTest, AReviewWinsNoStarAndCountsItsWordsUpToTheGoal) {
    StageStatus s(0, 0, 0, 0, 5, 0, 0, 0, 999);
    s.ReviewGoal(2);
    s.Score = 5000;
    // Seven letters and 5000 points would be ample if the goals of 0 counted as missions.
    EXPECT_FALSE(s.StarCheck("ANYWORD")) << "a review has no letter or score mission";
    s.StarClearAdd();
    EXPECT_EQ(s.star, 0);
    EXPECT_EQ(s.bstar, (std::array<bool, 3>{}));
    EXPECT_FALSE(s.b_letter);
    EXPECT_FALSE(s.b_score);
    // The third word found leaves the count at the goal of 2.
    for (int expected : {1, 2, 2}) {
        s.ReviewWordFound();
        EXPECT_EQ(s.ReviewFound, expected);
    }
}

}  // namespace
