/*
 * Draws letter boards at random from a list of words and keeps the first one the solver can clear.
 * make() picks the words from the due list and hands them to build(), which loops over drawing the
 * layout text, parsing it, making a board and solving it. One generator per attempt feeds both the
 * layout and the board, so the same words and seed repeat the same tries. The solver's fastest
 * clearing plays travel with the stage as its proof.
 */
#include "app/review_stage_maker.h"

#include <algorithm>

#include "dictionary/dictionary_queries.h"
#include "dictionary/word_details.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "level_checker/level_solver.h"
#include "state/stage_layout.h"

namespace {

constexpr int kMinLetters = 2, kMaxLetters = 6, kMinColumns = 4;
// A letter's chance follows how often it stands here: E is listed three times, W once, and letters
// such as Q or Z never come up as fillers.
constexpr const char* kFillers = "EEEAAIIOONNRRSSTTLLDHCMPBGKUYW";

bool plainLetters(const std::string& w) {
    return std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::string upper(std::string w) {
    // The offset is only right for a to z, which plainLetters() ensures for words from make();
    // callers of build() must keep to it themselves.
    for (char& c : w) c = static_cast<char>(c - 'a' + 'A');
    return w;
}

// One board: line 0 holds the cat, then one line per word.
std::string drawLayout(const std::vector<ReviewWord>& words, int columns, engine::Random& random) {
    // With 4 columns the first line becomes "*,+,+,+,".
    std::string text = "*";
    for (int x = 1; x < columns; ++x) text += ",+";
    text += ",";
    std::vector<size_t> order(words.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    for (size_t i = order.size(); i > 1; --i) std::swap(order[i - 1], order[size_t(random.between(0, int(i) - 1))]);
    const int fillers = static_cast<int>(std::char_traits<char>::length(kFillers));
    for (size_t index : order) {
        std::string letters = upper(words[index].word);
        std::vector<std::string> cells(static_cast<size_t>(columns));
        for (auto& c : cells) c = std::string(1, kFillers[random.between(0, fillers - 1)]);
        // the word's letters on distinct columns, one of them in the cat's column
        std::vector<int> spots;
        for (int x = 1; x < columns; ++x) spots.push_back(x);
        for (size_t i = spots.size(); i > 1; --i) std::swap(spots[i - 1], spots[size_t(random.between(0, int(i) - 1))]);
        // Column 0 was left out above and is added back after the cut, so it is always used. For
        // "cat" on 4 columns, spots 3,1,2 become 3,1 and then 3,1,0; letters shuffled to TCA put T
        // in column 3, C in 1 and A in 0.
        spots.resize(letters.size() - 1);
        spots.push_back(0);
        for (size_t i = letters.size(); i > 1; --i) std::swap(letters[i - 1], letters[size_t(random.between(0, int(i) - 1))]);
        for (size_t i = 0; i < letters.size(); ++i) cells[size_t(spots[i])] = std::string(1, letters[i]);
        text += "\n";
        for (const auto& c : cells) text += c + ",";
    }
    return text;
}

}  // namespace

std::optional<ReviewStage> ReviewStageMaker::build(std::vector<ReviewWord> words, uint64_t seed) {
    if (words.size() < ReviewSession::kMinWords) return std::nullopt;
    size_t longest = 0;
    std::vector<CandidateWord> candidates;
    for (const ReviewWord& w : words) {
        longest = std::max(longest, w.word.size());
        candidates.push_back(CandidateWord::of(w.word));
    }
    // One column more than the longest word leaves a filler in each row: 3 letters give 4 columns,
    // 6 give 7.
    const int columns = std::max(kMinColumns, static_cast<int>(longest) + 1);
    const LevelSolver solver(candidates);
    ReviewStage stage;
    stage.words = std::move(words);
    // Two moves more than there are words, so 5 words get 7. It reads stage.words because words
    // has been moved from.
    stage.hand = static_cast<int32_t>(stage.words.size()) + 2;
    const StageGoals goals{stage.hand, 0, 0};
    SolverLimits limits;
    limits.searchScore = false;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // A fresh generator per attempt means the board found came from seed + attempts - 1.
        engine::Random random(seed + uint64_t(attempt));
        std::string layout = drawLayout(stage.words, columns, random);
        auto parsed = StageLayout::parse(layout, ReviewSession::kLayoutName);
        if (!parsed) continue;
        auto board = BoardModel::fromLayout(parsed.value(), [&random](int lo, int hi) { return random.between(lo, hi); },
                                            ReviewSession::kLayoutName);
        if (!board) continue;
        SolveResult solved = solver.solve(board.value(), goals, limits);
        if (!solved.cleared()) continue;
        stage.proof.clear();
        for (const WordPlay& play : solved.fastest->plays) {
            ReviewPlay p{play.word, {}};
            for (const CellPos& c : play.cells) p.cells.emplace_back(c.x, c.y);
            stage.proof.push_back(std::move(p));
        }
        stage.layout = std::move(layout);
        stage.seed = seed;
        stage.attempts = attempt + 1;
        return stage;
    }
    engine::Log::warning("review: no board of " + std::to_string(stage.words.size()) + " words could be proven clearable");
    return std::nullopt;
}

std::optional<ReviewStage> ReviewStageMaker::make(uint64_t seed) {
    const auto due = ReviewSchedule::due(ReviewSchedule::today());
    std::vector<int32_t> ids;
    for (const ReviewEntry& e : due) ids.push_back(e.item_id);
    const auto details = WordDetails::byIds(SqliteDatabase(DictionaryQueries::kFileName), ids);
    std::vector<ReviewWord> words;
    for (const ReviewEntry& e : due) {
        // Counts accepted words, so skipped entries do not use up a place.
        if (words.size() == ReviewSession::kMaxWords) break;
        auto it = details.find(e.item_id);
        if (it == details.end()) continue;
        const std::string& w = it->second.word;
        const std::string gloss = WordDetails::gloss(it->second.mean);
        if (w.size() < size_t(kMinLetters) || w.size() > size_t(kMaxLetters) || !plainLetters(w) || gloss.empty()) continue;
        // Different ids can share a spelling; the first in due order stays.
        if (std::any_of(words.begin(), words.end(), [&](const ReviewWord& r) { return r.word == w; })) continue;
        words.push_back(ReviewWord{e.item_id, w, gloss, false, e});
    }
    return build(std::move(words), seed);
}
