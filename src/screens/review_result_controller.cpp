/*
 * Shows the outcome of the last review in two texts: a headline with the words found out of the
 * total, and one line per word with its mark, gloss and next due day. Both come from a single pass
 * over ReviewSession::last() at start. Without a last review, the texts keep what they had.
 */
#include "screens/review_result_controller.h"

#include "engine/ui/text.h"
#include "state/data_base.h"
#include "state/review_session.h"
#include "state/texts.h"

namespace {

// "2026/12/28" as "12/28" (ja) or "Dec 28" (en).
std::string shortDay(const std::string& day, bool ja) {
    auto parsed = ReviewSchedule::parseDay(day);
    // A day that cannot be parsed is shown as it was stored.
    if (!parsed) return day;
    std::chrono::year_month_day ymd(*parsed);
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const unsigned m = unsigned(ymd.month()), d = unsigned(ymd.day());
    // Months count from 1 but the table from 0, so December, 12, reads months[11].
    return ja ? std::to_string(m) + "/" + std::to_string(d) : std::string(months[m - 1]) + " " + std::to_string(d);
}

}  // namespace

void ReviewResultController::start() {
    const auto& last = ReviewSession::last();
    if (!last) return;
    const bool ja = DataBase::LangJapanese;
    int found = 0;
    std::string lines;
    for (const ReviewWord& w : last->words) {
        found += w.found;
        // The break goes before every line but the first, so none trails the text.
        if (!lines.empty()) lines += "\r\n";
        lines += std::string(w.found ? "○ " : "× ") + w.word + "  " + w.gloss + "  " +
                 texts::format(TextId::ReviewNext, {shortDay(w.next.due, ja)});
    }
    const std::string total = std::to_string(last->words.size());
    if (auto* h = HeadlineText.get())
        h->setText(texts::format(TextId::ReviewFound, {std::to_string(found), total}));
    if (auto* t = ResultText.get()) t->setText(lines);
}
