/*
 * Keeps the review boxes as one list that is read whole, changed in memory and stored whole. Reads
 * go through load(), which adds entries for word book words that lack one; changes go through
 * promote() and demote(), which set box and due date together. Storing only hands the list over
 * for a later write, so an operation that must last at once flushes as well.
 */
#include "state/review_schedule.h"

// Sections: calendar · stored list · rules · operations

#include <algorithm>
#include <charconv>
#include <ctime>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "state/save_data_base.h"
#include "state/store_utils.h"
#include "state/word_records.h"

namespace {

// Indexed by box - 1: box 1 waits 1 day, box 5 waits 30.
constexpr int kIntervals[ReviewSchedule::kBoxes] = {1, 3, 7, 14, 30};

engine::KeyValueStore& prefs() { return engine::Prefs::store(); }

// The whole text must be a number: an empty text or "1x" gives nothing.
std::optional<int> number(std::string_view text) {
    int n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return n;
}

// The stored schedule as it is; a malformed text is kept aside before it is replaced.
ReviewList readStored() {
    auto stored = StoreUtils::ReadObject<ReviewList>(ReviewSchedule::REVIEW_SCHEDULE);
    if (stored.valid()) return std::move(stored.value);
    if (stored.malformed()) {
        // The raw text goes into making the key. An existing backup is left alone, so repeated
        // reads before the next store neither write nor log again.
        std::string backup = SaveDataBase::backupKeyFor(ReviewSchedule::REVIEW_SCHEDULE, stored.raw);
        if (!prefs().hasKey(backup)) {
            prefs().setString(backup, stored.raw);
            engine::Log::warning(std::string("kept the malformed ") + ReviewSchedule::REVIEW_SCHEDULE + " as " + backup +
                                 " before writing a new one");
        }
    }
    // An absent schedule ends here too, as an empty list to be filled from the word book.
    return {};
}

// Every word book word without an entry gets one: box 1, due the day after it was last made.
void fillFromWordBook(ReviewList& list, std::string_view today) {
    auto book = StoreUtils::ReadShared<CreateWordList>(SaveDataBase::CREATE_WORD).record;
    if (!book) return;
    std::unordered_set<int32_t> known;
    known.reserve(list.ReviewWords.size() + book->WordList.size());
    for (const ReviewEntry& e : list.ReviewWords) known.insert(e.item_id);
    for (const Word& w : book->WordList) {
        // The insert fails for ids that have an entry and for ids repeated in the book, so no id
        // is added twice.
        if (!known.insert(w.item_id).second) continue;
        // A stamp is cut to its day; a word whose stamp cannot be read counts as made today and so
        // falls due tomorrow.
        std::string made = ReviewSchedule::parseDay(w.savetime) ? w.savetime.substr(0, 10) : std::string(today);
        list.ReviewWords.push_back(ReviewEntry{w.item_id, w.word, 1, ReviewSchedule::addDays(made, 1)});
    }
}

// The pointer goes into the list's vector, so adding an entry may invalidate it.
ReviewEntry* find(ReviewList& list, int32_t id) {
    auto it = std::find_if(list.ReviewWords.begin(), list.ReviewWords.end(),
                           [id](const ReviewEntry& e) { return e.item_id == id; });
    return it == list.ReviewWords.end() ? nullptr : &*it;
}

}  // namespace

// ---- calendar -------------------------------------------------------------------

int ReviewSchedule::intervalDays(int box) { return kIntervals[std::clamp(box, 1, kBoxes) - 1]; }

// Text after the tenth character is ignored, which lets full time stamps through. The ok() test
// turns down days the calendar lacks, such as 30 February.
std::optional<std::chrono::sys_days> ReviewSchedule::parseDay(std::string_view text) {
    if (text.size() < 10 || text[4] != '/' || text[7] != '/') return std::nullopt;
    auto y = number(text.substr(0, 4)), m = number(text.substr(5, 2)), d = number(text.substr(8, 2));
    if (!y || !m || !d) return std::nullopt;
    std::chrono::year_month_day ymd{std::chrono::year(*y), std::chrono::month(unsigned(*m)), std::chrono::day(unsigned(*d))};
    if (!ymd.ok()) return std::nullopt;
    return std::chrono::sys_days(ymd);
}

// Zero padding keeps the text order of dates the same as their calendar order, which the sort in
// due() needs.
std::string ReviewSchedule::formatDay(std::chrono::sys_days day) {
    std::chrono::year_month_day ymd(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d/%02u/%02u", int(ymd.year()), unsigned(ymd.month()), unsigned(ymd.day()));
    return text;
}

// An unreadable day comes back unchanged, and isDue() then treats it as due.
std::string ReviewSchedule::addDays(std::string_view day, int days) {
    auto parsed = parseDay(day);
    if (!parsed) return std::string(day);
    return formatDay(*parsed + std::chrono::days(days));
}

std::string ReviewSchedule::shortDay(std::string_view day, bool japanese) {
    auto parsed = parseDay(day);
    if (!parsed) return std::string(day);
    std::chrono::year_month_day ymd(*parsed);
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const unsigned m = unsigned(ymd.month()), d = unsigned(ymd.day());
    return japanese ? std::to_string(m) + "/" + std::to_string(d) : std::string(kMonths[m - 1]) + " " + std::to_string(d);
}

std::string ReviewSchedule::today() { return SaveDataBase::formatSaveTime(SaveDataBase::now()).substr(0, 10); }

// ---- stored list ----------------------------------------------------------------

ReviewList ReviewSchedule::load() {
    // Entries filled in here exist only in the returned list until a caller stores it.
    ReviewList list = readStored();
    fillFromWordBook(list, today());
    return list;
}

// Serialised when written, off the frame where the flush is.
void ReviewSchedule::store(const ReviewList& list) { StoreUtils::SetObjectLater(REVIEW_SCHEDULE, list); }

// ---- rules ----------------------------------------------------------------------

void ReviewSchedule::promote(ReviewEntry& e, std::string_view today) {
    // The box moves first, so the new box sets the wait: from box 2 to box 3 means 7 days. Box 5
    // stays at 5 and waits another 30.
    e.box = std::clamp(e.box + 1, 1, kBoxes);
    e.due = addDays(today, intervalDays(e.box));
}

void ReviewSchedule::demote(ReviewEntry& e, std::string_view today) {
    e.box = 1;
    e.due = addDays(today, intervalDays(1));
}

// A due date that cannot be read is due: the word comes back rather than vanishing.
bool ReviewSchedule::isDue(const ReviewEntry& e, std::string_view today) {
    auto due = parseDay(e.due), now = parseDay(today);
    if (!due || !now) return true;
    return *due <= *now;
}

// ---- operations -----------------------------------------------------------------

void ReviewSchedule::wordsMade(const std::vector<int32_t>& ids, const std::vector<std::string>& words,
                               std::string_view today) {
    // Reads the stored list without the fill. If the book already holds a word new in this stage,
    // load() would give it box 1 and the loop would then move it to box 2. The fill runs after the
    // loop for the remaining words.
    ReviewList list = readStored();
    std::unordered_set<int32_t> moved;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (!moved.insert(ids[i]).second) continue;  // one box a stage, however often it was made
        if (ReviewEntry* e = find(list, ids[i])) {
            promote(*e, today);
        } else {
            // The spellings are matched to the ids by position; an id beyond their end gets an
            // empty spelling.
            std::string word = i < words.size() ? words[i] : std::string();
            list.ReviewWords.push_back(ReviewEntry{ids[i], word, 1, addDays(today, intervalDays(1))});
        }
    }
    fillFromWordBook(list, today);
    store(list);
}

ReviewEntry ReviewSchedule::reviewed(int32_t item_id, bool found, std::string_view today) {
    // The filled list lets a word be reviewed even when the book is the only place that knows it.
    ReviewList list = load();
    ReviewEntry* e = find(list, item_id);
    if (!e) {
        engine::Log::warning("review: word id " + std::to_string(item_id) + " is not in the word book; nothing stored");
        return {};
    }
    if (found) promote(*e, today);
    else demote(*e, today);
    ReviewEntry result = *e;
    store(list);
    // store() alone would leave the write for later. On failure the moved entry is still returned,
    // since the change remains in memory.
    if (!prefs().flush()) engine::Log::error("review: the schedule could not be written; it is kept in memory until the next save");
    return result;
}

std::vector<ReviewEntry> ReviewSchedule::due(std::string_view today) {
    ReviewList list = load();
    std::vector<ReviewEntry> out;
    for (const ReviewEntry& e : list.ReviewWords)
        if (isDue(e, today)) out.push_back(e);
    // Due dates are compared as text, so the earliest comes first, and an empty one before all
    // others. The stable sort keeps list order where date and box are equal.
    std::stable_sort(out.begin(), out.end(), [](const ReviewEntry& a, const ReviewEntry& b) {
        if (a.due != b.due) return a.due < b.due;
        return a.box < b.box;
    });
    return out;
}

// Returns a copy, which may be an entry just filled in and not yet stored.
std::optional<ReviewEntry> ReviewSchedule::entry(int32_t item_id) {
    ReviewList list = load();
    if (ReviewEntry* e = find(list, item_id)) return *e;
    return std::nullopt;
}
