/*
 * Checks the clocks and the random generator. A test clock is set to a fixed local time and moved
 * by hand, so formatted text can be compared exactly, while the real clock is only held against
 * the system's. Random is tested through fixed seeds, which makes its draws repeatable.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"
#include "engine/core/real_clock.h"
#include "engine/core/test_clock.h"

using namespace std::chrono_literals;

TEST(ClockTest, FormatsLocalTimeWithZeroPadding) {
    engine::TestClock clock(2024, 3, 7, 9, 5, 4);
    EXPECT_EQ(clock.formatNow("yyyy/MM/dd HH:mm"), "2024/03/07 09:05");
    // 09:05:04 plus 15:55 is 25:00:04, so the clock passes midnight and shows 01:00:04 on the 8th.
    clock.advance(15h + 55min);
    EXPECT_EQ(clock.formatNow("yyyy/MM/dd HH:mm:ss"), "2024/03/08 01:00:04");
    EXPECT_EQ(clock.formatNow("[dd.MM]"), "[08.03]");
}

TEST(ClockTest, TestClockLocalTimeUsesItsOffset) {
    // Local 00:30 at nine hours ahead is 15:30 on the previous day, here also the previous year,
    // so both clocks name the same instant.
    engine::TestClock tokyo(2024, 1, 1, 0, 30, 0, 9h);
    engine::TestClock utc(2023, 12, 31, 15, 30);
    EXPECT_EQ(tokyo.now(), utc.now());
    EXPECT_EQ(tokyo.formatNow("yyyy/MM/dd HH:mm"), "2024/01/01 00:30");
}

TEST(ClockTest, RealClockAgreesWithTheSystem) {
    engine::RealClock clock;
    const auto before = std::chrono::system_clock::now();
    const auto now = clock.now();
    EXPECT_LE(before, now);
    EXPECT_EQ(clock.formatLocal(now, "yyyy").size(), 4u);
}

TEST(RandomTest, SameSeedSameSequence) {
    engine::Random a(42), b(42), c(43);
    std::vector<int> fromA, fromB, fromC;
    for (int i = 0; i < 20; ++i) {
        fromA.push_back(a.between(0, 1000));
        fromB.push_back(b.between(0, 1000));
        fromC.push_back(c.between(0, 1000));
    }
    EXPECT_EQ(fromA, fromB);
    EXPECT_NE(fromA, fromC);
}

TEST(RandomTest, RangesIncludeBothEndsAndNothingElse) {
    engine::Random random(1);
    std::set<int> seen;
    // With 2000 draws over six values a missing one is practically ruled out, and the fixed seed
    // keeps the outcome the same on each run.
    for (int i = 0; i < 2000; ++i) seen.insert(random.between(0, 5));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(random.between(3, 3), 3);
    for (int i = 0; i < 100; ++i) {
        const int r = random.between(5, 2);  // reversed ends are swapped
        EXPECT_TRUE(r >= 2 && r <= 5);
        const float f = random.value();
        EXPECT_TRUE(f >= 0 && f < 1);
        EXPECT_LT(random.index(3), 3u);
    }
    // An index below zero elements cannot exist, so this throws rather than returning 0.
    EXPECT_THROW(random.index(0), std::invalid_argument);
}
