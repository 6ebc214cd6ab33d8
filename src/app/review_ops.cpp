/*
 * Lets scripts move the clock, list the words due for review, start a review stage and inspect the
 * running or the last one. What is due depends on the day, so the clock has to be moved before the
 * due list is read or a review is started. A started stage is handed to ReviewSession, and the
 * later state query reads it from there.
 */
#include "app/review_ops.h"

#include "dictionary/dictionary_queries.h"
#include "dictionary/word_details.h"
#include "engine/core/engine.h"
#include "engine/core/test_clock.h"
#include "screens/word_book/speech.h"
#include "state/review_schedule.h"
#include "state/review_session.h"
#include "state/save_data_base.h"
#include "state/well_known_names.h"

namespace {

Json clockOp(const Json& command, engine::Engine& engine) {
    // Null unless the engine already runs on a test clock. The switch happens at the first change,
    // so a plain query leaves the clock alone.
    auto* test = dynamic_cast<engine::TestClock*>(&engine.clock());
    if (command.contains("set")) {
        const std::string text = scriptString(command, "set");
        int y = 0, mo = 0, d = 0, h = 0, mi = 0;
        // A date without a time matches three numbers and means midnight, as h and mi stay 0; a
        // year and month alone match two and are refused.
        if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d", &y, &mo, &d, &h, &mi) < 3)
            throw ScriptError("clock \"set\" takes \"yyyy/MM/dd HH:mm\"");
        if (!test) test = &engine.useTestClock();
        test->setLocal(y, mo, d, h, mi);
    } else if (command.contains("days")) {
        if (!test) {
            // Read before the switch and copied into the test clock, so the days count from the
            // present and not from wherever a new test clock starts.
            const auto now = engine.clock().now();
            test = &engine.useTestClock();
            test->set(now);
        }
        // A day is a fixed 24 hours, so 3 moves the clock by 72 hours.
        test->advance(std::chrono::hours(24) * scriptInt(command, "days"));
    } else if (!command.empty() && command.size() > 1) {
        throw ScriptError("clock takes \"set\" or \"days\"");
    }
    // The time is read back through SaveDataBase, which connectEngine ties to this engine's clock,
    // so the answer shows the time the game will stamp and not just the one requested.
    return Json{{"now", SaveDataBase::formatSaveTime(SaveDataBase::now())}, {"today", ReviewSchedule::today()}};
}

// The ids are gathered first, so one dictionary query serves the whole list. Without meanings the
// dictionary is not opened at all.
Json entriesJson(const std::vector<ReviewEntry>& entries, bool withMeaning) {
    std::unordered_map<int32_t, WordDetail> details;
    if (withMeaning) {
        std::vector<int32_t> ids;
        for (const ReviewEntry& e : entries) ids.push_back(e.item_id);
        details = WordDetails::byIds(SqliteDatabase(DictionaryQueries::kFileName), ids);
    }
    Json out = Json::array();
    for (const ReviewEntry& e : entries) {
        Json j{{"item_id", e.item_id}, {"word", e.word}, {"box", e.box}, {"due", e.due}};
        if (withMeaning) {
            auto it = details.find(e.item_id);
            // A word whose id the dictionary did not return keeps its entry, with an empty
            // meaning.
            j["meaning"] = it == details.end() ? std::string() : WordDetails::firstMeaning(it->second.mean);
        }
        out.push_back(j);
    }
    return out;
}

// Both prompts are given whatever language is shown. The box and due values come from the word's
// next field, not from the stored schedule.
Json reviewWordsJson(const ReviewStage& stage) {
    Json words = Json::array();
    for (const ReviewWord& w : stage.words)
        words.push_back(Json{{"item_id", w.item_id}, {"word", w.word}, {"gloss", w.gloss}, {"found", w.found},
                             {"prompt_ja", ReviewSession::prompt(w, true)}, {"prompt_en", ReviewSession::prompt(w, false)},
                             {"box", w.next.box}, {"due", w.next.due}});
    return words;
}

// Builds a review from today's due words with the seed and opens the stage on it.
Json reviewStartOp(const Json& command, engine::Engine& engine) {
    // Falls back to 1, a fixed seed, so runs that name none still all use the same one.
    const uint64_t seed = command.contains("seed") ? static_cast<uint64_t>(scriptInt(command, "seed")) : 1;
    auto stage = ReviewSession::make(seed);
    // The due count lets a script tell a day with nothing due from one where words were due but no
    // stage came out.
    if (!stage) return Json{{"started", false}, {"due", ReviewSchedule::due(ReviewSchedule::today()).size()}};
    // The stage is moved away here, so from now on it is read through ReviewSession::current().
    ReviewSession::begin(std::move(*stage));
    engine.scenes().loadScene(names::kGameScene);
    engine.step();
    engine.step();
    // Fetched only after the frames have run, since a pointer taken earlier might no longer be
    // current. Null is answered as not started, here without a due count.
    const ReviewStage* review = ReviewSession::current();
    if (!review) return Json{{"started", false}};
    Json proof = Json::array();
    for (const ReviewPlay& p : review->proof) {
        Json cells = Json::array();
        for (const auto& [x, y] : p.cells) cells.push_back(Json::array({x, y}));
        proof.push_back(Json{{"word", p.word}, {"cells", cells}});
    }
    return Json{{"started", true}, {"seed", review->seed}, {"attempts", review->attempts}, {"hand", review->hand},
                {"layout", review->layout}, {"words", reviewWordsJson(*review)}, {"proof", proof}};
}

Json reviewStateOp() {
    if (const ReviewStage* review = ReviewSession::current())
        return Json{{"active", true}, {"seed", review->seed}, {"layout", review->layout}, {"words", reviewWordsJson(*review)}};
    // With no review running, the answer falls back to the last stage. "cleared" is false also
    // when no result is recorded, and both extra keys are absent when there is no last stage.
    Json answer{{"active", false}};
    if (const auto& last = ReviewSession::last()) {
        answer["cleared"] = ReviewSession::lastCleared().value_or(false);
        answer["words"] = reviewWordsJson(*last);
    }
    return answer;
}

}  // namespace

void addReviewOps(ScriptRunner& runner, engine::Engine& engine) {
    runner.add("clock", [&engine](const Json& c) { return clockOp(c, engine); });
    runner.add("reviewdue", [](const Json&) {
        // Read once, so the list and the day in the answer agree even if midnight passes in
        // between.
        const std::string today = ReviewSchedule::today();
        auto due = ReviewSchedule::due(today);
        return Json{{"today", today}, {"count", due.size()}, {"due", entriesJson(due, true)}};
    });
    runner.add("speak", [](const Json& c) {
        const std::string word = scriptString(c, "word");
        const bool available = Speech::available();
        // Without speech the path stays empty, and the size is then 0 without touching the disk.
        const std::filesystem::path file = available ? Speech::fileNow(word) : std::filesystem::path();
        std::error_code ec;
        // On failure file_size sets ec and returns the largest value of its type, so the answer
        // tests ec and gives 0 instead.
        const auto bytes = file.empty() ? 0 : std::filesystem::file_size(file, ec);
        return Json{{"available", Speech::available()}, {"file", file.string()}, {"bytes", ec ? 0 : bytes}};
    });
    runner.add("reviewstart", [&engine](const Json& c) { return reviewStartOp(c, engine); });
    runner.add("review", [](const Json&) { return reviewStateOp(); });
    // Lists the whole schedule, due or not, and leaves out meanings, so it needs no dictionary.
    runner.add("schedule", [](const Json&) {
        return Json{{"today", ReviewSchedule::today()}, {"words", entriesJson(ReviewSchedule::load().ReviewWords, false)}};
    });
}
