/*
 * Checks when a word made in a stage comes up for review: the day arithmetic, the boxes whose
 * waits grow from one day to thirty, and the stored schedule. The calendar and rule tests work on
 * plain values, while the fixture's tests use a real preference file and a clock they set
 * themselves. Words go from the lists in DataBase through SaveDataBase::saveData into Prefs and
 * are read back through ReviewSchedule. The file has to be open and the clock set before a save,
 * so SetUp does both.
 */
#include "state/review_schedule.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "state/data_base.h"
#include "state/save_data_base.h"
#include "state/store_utils.h"
#include "support/test_folder.h"

namespace fs = std::filesystem;
using Clock = std::chrono::system_clock;
using engine::Prefs;

namespace {

// tm counts years from 1900 and months from 0, and -1 lets mktime work out daylight saving for the
// date. Noon keeps an hour's shift from changing the day.
Clock::time_point localNoon(int year, int month, int day) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    return Clock::from_time_t(std::mktime(&t));
}

class ReviewScheduleTest : public ::testing::Test {
protected:
    Clock::time_point now = localNoon(2026, 12, 25);
    fs::path file;

    void SetUp() override {
        engine::Log::setEcho(false);
        fs::path dir = test_support::ownFolder("review_schedule");
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "prefs.sqlite3";
        Prefs::open(file);
        // The lambda reads now at each call, so a test moves the clock by assigning to it.
        SaveDataBase::setNow([this] { return now; });
    }
    void TearDown() override {
        Prefs::reset();
        // The clock function holds a pointer to this fixture, so it has to be taken out before the
        // fixture is destroyed.
        SaveDataBase::setNow({});
    }

    // A cleared stage that made these words, through the real save.
    void clearStageWith(std::vector<std::pair<int32_t, std::string>> words) {
        // The two lists are parallel, id and word at the same index, and shared by the whole
        // program, so what an earlier call left has to go first.
        DataBase::WordIDAddList.clear();
        DataBase::WordStrAddList.clear();
        DataBase::newword_count = 0;
        DataBase::playLevel = 1;
        for (auto& [id, w] : words) {
            DataBase::WordIDAddList.push_back(id);
            DataBase::WordStrAddList.push_back(w);
        }
        ASSERT_TRUE(SaveDataBase::saveData());
    }
    ReviewEntry entryOf(int32_t id) {
        auto e = ReviewSchedule::entry(id);
        EXPECT_TRUE(e.has_value()) << id;
        return e.value_or(ReviewEntry{});
    }
};

TEST(ReviewCalendar, DaysAddAcrossMonthsYearsAndLeapDays) {
    // 2026 is no leap year, so 30 days from January 31 pass 28 in February and end on March 2. A
    // time after the day is dropped.
    struct Case {
        const char* from;
        int days;
        const char* to;
    } cases[] = {
        {"2026/12/25", 1, "2026/12/26"}, {"2026/12/25", 7, "2027/01/01"}, {"2028/02/28", 1, "2028/02/29"},
        {"2027/02/28", 1, "2027/03/01"}, {"2026/01/31", 30, "2026/03/02"}, {"2026/12/25 09:30", 3, "2026/12/28"},
    };
    for (const Case& c : cases) EXPECT_EQ(ReviewSchedule::addDays(c.from, c.days), c.to) << c.from << " + " << c.days;
    for (const char* bad : {"", "2026-12-25", "2026/13/01", "2026/02/30", "abcd/ef/gh"})
        EXPECT_FALSE(ReviewSchedule::parseDay(bad).has_value()) << bad;
}

TEST(ReviewRules, BoxesClimbOneAtATimeToThirtyDaysAndAFailFallsBackToOneDay) {
    ReviewEntry e{1, "cat", 1, "2026/12/26"};
    // Each row is the box reached and the days until the word is due; the last row repeats because
    // box 5 is the top.
    const int expected[][2] = {{2, 3}, {3, 7}, {4, 14}, {5, 30}, {5, 30}};
    for (const auto& [box, days] : expected) {
        ReviewSchedule::promote(e, "2026/12/25");
        EXPECT_EQ(e.box, box);
        EXPECT_EQ(e.due, ReviewSchedule::addDays("2026/12/25", days));
    }
    ReviewSchedule::demote(e, "2026/12/25");
    EXPECT_EQ(e.box, 1);
    EXPECT_EQ(e.due, "2026/12/26");
    EXPECT_FALSE(ReviewSchedule::isDue(e, "2026/12/25"));
    EXPECT_TRUE(ReviewSchedule::isDue(e, "2026/12/26"));
    EXPECT_TRUE(ReviewSchedule::isDue(e, "2027/01/05"));
    // A due day that cannot be read counts as due, so the word still comes up for review.
    EXPECT_TRUE(ReviewSchedule::isDue(ReviewEntry{1, "cat", 1, "garbage"}, "2026/12/25"));
}

TEST_F(ReviewScheduleTest, AClearedStageSchedulesNewWordsAndMovesKnownOnesUpOnceAStage) {
    clearStageWith({{10, "cat"}, {11, "dog"}});
    EXPECT_EQ(entryOf(10), (ReviewEntry{10, "cat", 1, "2026/12/26"}));
    EXPECT_EQ(entryOf(11).box, 1);

    now = localNoon(2026, 12, 27);
    clearStageWith({{10, "cat"}, {10, "cat"}, {12, "sun"}});  // cat twice: still one box
    // Box 2 waits three days from the 27th. Dog was not made in this stage, so it keeps its box
    // and its past due day.
    EXPECT_EQ(entryOf(10), (ReviewEntry{10, "cat", 2, "2026/12/30"}));
    EXPECT_EQ(entryOf(11), (ReviewEntry{11, "dog", 1, "2026/12/26"}));
    EXPECT_EQ(entryOf(12), (ReviewEntry{12, "sun", 1, "2026/12/28"}));

    // the word book's own record keeps its form
    auto book = StoreUtils::GetObject<CreateWordList>(SaveDataBase::CREATE_WORD);
    ASSERT_TRUE(book);
    EXPECT_EQ(book->WordList.size(), 3u);
}

TEST_F(ReviewScheduleTest, DueWordsComeLongestOverdueFirstAndReviewsAreStoredAtOnce) {
    clearStageWith({{10, "cat"}});
    now = localNoon(2026, 12, 26);
    clearStageWith({{11, "dog"}});
    EXPECT_TRUE(ReviewSchedule::due("2026/12/25").empty());
    auto due = ReviewSchedule::due("2026/12/27");
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[0].word, "cat");
    EXPECT_EQ(due[1].word, "dog");

    // The new day is counted from the day of the review: 27 plus 3 for this pass, 27 plus 1 for
    // the fail below.
    EXPECT_EQ(ReviewSchedule::reviewed(10, true, "2026/12/27"), (ReviewEntry{10, "cat", 2, "2026/12/30"}));
    EXPECT_EQ(ReviewSchedule::reviewed(11, false, "2026/12/27"), (ReviewEntry{11, "dog", 1, "2026/12/28"}));
    // durable without another save: a crash now keeps both outcomes
    Prefs::reset();
    Prefs::open(file);
    EXPECT_EQ(entryOf(10).box, 2);
    EXPECT_EQ(entryOf(11).due, "2026/12/28");
    EXPECT_EQ(ReviewSchedule::reviewed(99, true, "2026/12/27"), ReviewEntry{});
}

TEST_F(ReviewScheduleTest, AWordBookFromBeforeReviewsIsDueTheDayAfterEachWordWasMade) {
    CreateWordList book;
    book.WordList = {Word{5, "tree", 3, "2026/11/30 23:59", false}, Word{6, "moon", 1, "not a time", true}};
    StoreUtils::SetObject(SaveDataBase::CREATE_WORD, book);
    EXPECT_EQ(entryOf(5), (ReviewEntry{5, "tree", 1, "2026/12/01"}));
    // An unreadable time falls back to the fixture's clock, the 25th, plus one day.
    EXPECT_EQ(entryOf(6), (ReviewEntry{6, "moon", 1, "2026/12/26"}));
    EXPECT_FALSE(Prefs::store().hasKey(ReviewSchedule::REVIEW_SCHEDULE)) << "reading alone writes nothing";
}

TEST_F(ReviewScheduleTest, AMalformedScheduleIsKeptAsideAndRebuiltFromTheWordBook) {
    Prefs::store().setString(ReviewSchedule::REVIEW_SCHEDULE, "{\"ReviewWords\":[{\"item_id\":\"x\"}]}");
    clearStageWith({{10, "cat"}});
    EXPECT_EQ(Prefs::store().getString(std::string(ReviewSchedule::REVIEW_SCHEDULE) + "_BACKUP"),
              "{\"ReviewWords\":[{\"item_id\":\"x\"}]}");
    EXPECT_EQ(entryOf(10).box, 1);
}

}  // namespace
