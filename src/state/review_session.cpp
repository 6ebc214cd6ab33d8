/*
 * Runs one review at a time, from begin() to finish(), and keeps the last one with its outcome for
 * later screens. Found words are scheduled as they are made; the rest are settled at the end.
 */
#include "state/review_session.h"

#include "engine/core/log.h"
#include "state/texts.h"

namespace {

struct Session {
    ReviewSession::Maker maker;
    std::optional<ReviewStage> current;
    std::optional<ReviewStage> last;
    std::optional<bool> lastCleared;
};

Session& session() {
    static Session s;
    return s;
}

}  // namespace

void ReviewSession::setMaker(Maker maker) { session().maker = std::move(maker); }

std::optional<ReviewStage> ReviewSession::make(uint64_t seed) {
    if (!session().maker) return std::nullopt;
    return session().maker(seed);
}

void ReviewSession::begin(ReviewStage stage) {
    // Starting over a running review counts that one as lost, so its unfound words return to box
    // 1.
    if (session().current) finish(false);
    session().current = std::move(stage);
}

bool ReviewSession::active() { return session().current.has_value(); }

const ReviewStage* ReviewSession::current() { return session().current ? &*session().current : nullptr; }

bool ReviewSession::wordMade(int32_t item_id) {
    auto& current = session().current;
    if (!current) return false;
    for (ReviewWord& w : current->words) {
        // The found flag lets a word move up only once per review; making it again returns false.
        if (w.item_id != item_id || w.found) continue;
        w.found = true;
        w.next = ReviewSchedule::reviewed(item_id, true, ReviewSchedule::today());
        return true;
    }
    return false;
}

void ReviewSession::finish(bool cleared) {
    auto& s = session();
    if (!s.current) return;
    // a clear can come before every word was found: those stay as they were, still due
    for (ReviewWord& w : s.current->words) {
        if (w.found) continue;
        // Only looks up the date to show; nothing is stored for this word.
        if (cleared) w.next = ReviewSchedule::entry(w.item_id).value_or(w.next);
        else w.next = ReviewSchedule::reviewed(w.item_id, false, ReviewSchedule::today());
    }
    s.last = std::move(s.current);
    // A moved-from optional still holds a value, so without the reset active() would stay true.
    s.current.reset();
    s.lastCleared = cleared;
}

const std::optional<ReviewStage>& ReviewSession::last() { return session().last; }

std::optional<bool> ReviewSession::lastCleared() { return session().lastCleared; }

std::string ReviewSession::prompt(const ReviewWord& w, bool japanese) {
    return texts::format(TextId::ReviewPrompt, japanese, {w.gloss});
}
