#pragma once
// ReviewSchedule: a Leitner box for every word of the word book, stored under
// its own key beside the word book ("REVIEW_SCHEDULE"); the word book's own
// records are never touched. docs/review.md gives the rules in full:
//   - a word enters box 1 when it is first made, due the next day;
//   - made again in a cleared stage, or found in a review: one box up (at most
//     box 5), due the new box's interval after today;
//   - a review left or lost: back to box 1, due the next day.
// Box intervals in days: 1, 3, 7, 14, 30. A word is due on and after its date.
// Dates are local calendar days "yyyy/MM/dd"; the day count between two dates
// is exact across months and years.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

class ReviewEntry {
public:
    int32_t item_id = 0;  // the word book entry this schedules
    std::string word;
    int32_t box = 1;      // 1..kBoxes
    std::string due;      // "yyyy/MM/dd"
    bool operator==(const ReviewEntry&) const = default;
};

class ReviewList {
public:
    std::vector<ReviewEntry> ReviewWords;
    bool operator==(const ReviewList&) const = default;
};

class ReviewSchedule {
public:
    static constexpr const char* REVIEW_SCHEDULE = "REVIEW_SCHEDULE";
    static constexpr int kBoxes = 5;

    // Days until a word of box b is due again (b is clamped to 1..kBoxes).
    static int intervalDays(int box);

    // Calendar helpers on "yyyy/MM/dd" (a "yyyy/MM/dd HH:mm" stamp reads as its day).
    static std::optional<std::chrono::sys_days> parseDay(std::string_view text);
    static std::string formatDay(std::chrono::sys_days day);
    static std::string addDays(std::string_view day, int days);
    // The day of a date or time stamp, short: "12/25" (Japanese) or "Dec 25".
    static std::string shortDay(std::string_view day, bool japanese);
    // Today in local time, from the word book's clock.
    static std::string today();

    // The stored schedule, filled in for every word of the word book that has
    // no entry yet (a book from before reviews existed): box 1, due the day
    // after it was last made. A malformed stored schedule is kept under a
    // backup key before the next write replaces it.
    static ReviewList load();
    static void store(const ReviewList& list);

    // The words of a cleared stage (ids with their spellings, as the stage
    // collected them): new ones enter box 1, known ones move up one box, at
    // most once per call. Not flushed: the stage's save flushes it with the rest.
    static void wordsMade(const std::vector<int32_t>& ids, const std::vector<std::string>& words, std::string_view today);

    // The outcome of one review of one word; flushed at once.
    static ReviewEntry reviewed(int32_t item_id, bool found, std::string_view today);

    // Due words (due on or before today), the longest overdue first, then by
    // box, then in word book order.
    static std::vector<ReviewEntry> due(std::string_view today);
    static std::optional<ReviewEntry> entry(int32_t item_id);

    // Pure rules on one entry, for the operations above and for tests.
    static void promote(ReviewEntry& e, std::string_view today);
    static void demote(ReviewEntry& e, std::string_view today);
    static bool isDue(const ReviewEntry& e, std::string_view today);

    ReviewSchedule() = delete;
};

template <typename BasicJson>
void to_json(BasicJson& j, const ReviewEntry& v) {
    j = BasicJson::object();
    j["item_id"] = v.item_id;
    j["word"] = v.word;
    j["box"] = v.box;
    j["due"] = v.due;
}
template <typename BasicJson>
void from_json(const BasicJson& j, ReviewEntry& v) {
    j.at("item_id").get_to(v.item_id);
    j.at("word").get_to(v.word);
    j.at("box").get_to(v.box);
    j.at("due").get_to(v.due);
}
template <typename BasicJson>
void to_json(BasicJson& j, const ReviewList& v) {
    j = BasicJson::object();
    j["ReviewWords"] = v.ReviewWords;
}
template <typename BasicJson>
void from_json(const BasicJson& j, ReviewList& v) {
    j.at("ReviewWords").get_to(v.ReviewWords);
}
