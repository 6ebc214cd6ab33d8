/*
 * Builds the result text in one pass over the last review's words, counting the found ones on the
 * way, then writes headline and list. Without a last review both labels stay as they are.
 */
#include "screens/stage_popups/review_result_controller.h"

#include "engine/ui/text.h"
#include "state/data_base.h"
#include "state/review_session.h"
#include "state/texts.h"


void ReviewResultController::start() {
    const auto& last = ReviewSession::last();
    if (!last) return;
    const bool ja = DataBase::LangJapanese;
    int found = 0;
    std::string lines;
    for (const ReviewWord& w : last->words) {
        found += w.found;
        if (!lines.empty()) lines += "\r\n";
        // A line starts like "○ cat  猫  " and ends with the next due day.
        lines += std::string(w.found ? "○ " : "× ") + w.word + "  " + w.gloss + "  " +
                 texts::format(TextId::ReviewNext, {ReviewSchedule::shortDay(w.next.due, ja)});
    }
    const std::string total = std::to_string(last->words.size());
    if (auto* h = HeadlineText.get())
        h->setText(texts::format(TextId::ReviewFound, {std::to_string(found), total}));
    if (auto* t = ResultText.get()) t->setText(lines);
}
