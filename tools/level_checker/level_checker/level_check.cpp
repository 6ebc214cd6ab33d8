/*
 * Decides whether a stage can be cleared, by searching for winning lines and then replaying them.
 * Settings and layout are checked first, and each fault ends the check with an error text instead
 * of an exception. A layout with random letters is tried with many seeds, a fixed one once. Each
 * draw is searched with everyday words first and with the wider vocabulary only if those fail; the
 * first draw that clears supplies the lines shown. The verdict needs those lines to replay and,
 * for random layouts, enough draws to clear.
 */
#include "level_checker/level_check.h"

#include <chrono>
#include <optional>
#include <sstream>

#include "engine/core/random.h"
#include "stage/layout_cell.h"

namespace {

constexpr int kMaxColumns = 7;  // the widest board the stage screen shows

std::string failure(int level, const std::string& why) { return "level " + std::to_string(level) + ": ERROR " + why; }

std::string moves(size_t n) { return std::to_string(n) + (n == 1 ? " move" : " moves"); }

// Lists the words of a line separated by commas. With cells on, each is followed by its path and
// by what it rescued and how far it rose, where these are not 0, as in "cat [0,1 1,1 2,1] +1
// rescued".
std::string wordsOf(const PlayLine& line, bool withCells) {
    std::ostringstream out;
    for (size_t i = 0; i < line.plays.size(); ++i) {
        const WordPlay& p = line.plays[i];
        out << (i ? ", " : "") << p.word;
        if (withCells) {
            out << " [";
            for (size_t c = 0; c < p.cells.size(); ++c) out << (c ? " " : "") << p.cells[c].x << "," << p.cells[c].y;
            out << "]";
            if (p.rescued) out << " +" << p.rescued << " rescued";
            if (p.advances) out << " rose " << p.advances;
        }
    }
    return out.str();
}

// Tells whether the board depends on the seed; one random cell is enough, so the scan stops at the
// first.
bool hasQuestionCells(const StageLayout& layout) {
    for (int line = 0; line < layout.rowLength(); ++line)
        for (int x = 0; x < layout.columnLength(); ++x)
            if (LayoutCell::of(layout.cell(line, x)).kind == LayoutCell::Kind::RandomLetter) return true;
    return false;
}

}  // namespace

// The row and the layout are loaded here, and the overload below does the work. A load error
// becomes a failed outcome for this level, so the caller can go on to the next one.
LevelOutcome LevelCheck::check(const StageTable& table, int level) const {
    auto row = table.row(level);
    if (!row) return {level, false, failure(level, row.error().text()), {}, 0};
    auto layout = StageLayout::load(level);
    if (!layout) return {level, false, failure(level, layout.error().text()), {}, 0};
    return check(level, row.value(), layout.value(), StageLayout::pathFor(level));
}

LevelOutcome LevelCheck::check(int level, const StageRow& row, const StageLayout& layout, std::string_view file) const {
    const auto started = std::chrono::steady_clock::now();
    LevelOutcome outcome{level, false, "", {}, 0};
    const std::string rowPlace = std::string(StageTable::kPath) + " line " + std::to_string(level + 1);
    if (row.hand <= 0) return {level, false, failure(level, rowPlace + ": hand (moves) must be above 0"), {}, 0};
    // The loss test reads the clock of every stage: an untimed one needs a positive time too.
    if (row.time <= 0) return {level, false, failure(level, rowPlace + ": time must be above 0"), {}, 0};
    if (layout.columnLength() > kMaxColumns)
        return {level, false,
                failure(level, std::string(file) + " line 1: " + std::to_string(layout.columnLength()) +
                                   " columns, the board shows at most " + std::to_string(kMaxColumns)),
                {}, 0};

    const bool random = hasQuestionCells(layout);
    const StageGoals goals{row.hand, row.m_letter, row.m_score};
    // Without random cells every seed would give the same board, so one draw says it all.
    const int seeds = random ? options_.seeds : 1;
    SolverLimits everydayLimits = options_.limits;
    everydayLimits.searchScore = false;
    everydayLimits.maxSize = options_.everydaySize;
    everydayLimits.maxLetters = options_.everydayLetters;
    // The limits are built in steps: this set widens the vocabulary to size 35, and scoreLimits
    // copies it afterwards and changes only the letter limit and the score search. A change made
    // here therefore reaches both.
    SolverLimits anyLimits = options_.limits;
    anyLimits.maxSize = 35;
    anyLimits.maxLetters = 0;
    anyLimits.searchScore = false;
    SolverLimits scoreLimits = anyLimits;
    scoreLimits.maxLetters = options_.scoreLetters;
    scoreLimits.searchScore = true;

    int cleared = 0, clearedEveryday = 0;
    SolveResult everyday, any;  // of the draw that is reported
    std::optional<BoardModel> reportedBoard;
    int reportedSeed = -1;      // the first draw that cleared
    for (int seed = 0; seed < seeds; ++seed) {
        // The seed is the loop number, so a run can be repeated and the seed printed in the report
        // leads back to the same board.
        engine::Random source(static_cast<uint64_t>(seed));
        auto board = BoardModel::fromLayout(layout, [&](int lo, int hi) { return source.between(lo, hi); }, file);
        if (!board) return {level, false, failure(level, board.error().text()), {}, 0};
        // Tests of the animals are made once, on the first draw, and end the check before any
        // search is spent on a board that cannot be won.
        if (seed == 0) {
            if (board->animalCount() == 0)
                return {level, false, failure(level, std::string(file) + ": no animal to rescue"), {}, 0};
            auto stranded = LevelSolver::strandedAnimals(board.value());
            if (!stranded.empty()) {
                const CellPos& a = stranded.front();
                return {level, false,
                        failure(level, std::string(file) + " line " + std::to_string(board->rowLength() - a.y) +
                                           ": the animal in cell " + std::to_string(a.x + 1) +
                                           " can never reach the rescue row (no cell of the board at the bottom of its column)"),
                        {}, 0};
            }
        }
        SolveResult e = solver_.solve(board.value(), goals, everydayLimits);
        SolveResult a;  // any common word: only when everyday words fall short
        if (!e.cleared()) a = solver_.solve(board.value(), goals, anyLimits);
        // True for one draw at most: reportedSeed stays at -1 until a draw clears and is set
        // further down.
        const bool report = reportedSeed < 0 && (e.cleared() || a.cleared());
        // The reported draw also gets the search for its best score.
        if (report) {
            SolveResult scored = solver_.solve(board.value(), goals, scoreLimits);
            // The score search replaces the best line only when it scores higher, as it works
            // under other limits and may find less than the search before it.
            if (scored.best && (!a.best || scored.best->score > a.best->score)) a.best = scored.best;
            // If everyday words were enough, the wider search did not run and has no fastest line;
            // the score search supplies it then.
            if (!a.fastest) a.fastest = scored.fastest;
        }
        if (e.cleared()) ++clearedEveryday;
        if (!e.cleared() && !a.cleared()) {
            // Keeps the first draw's failed results so that the report can show its furthest line
            // if no draw clears. A later draw that clears overwrites them.
            if (seed == 0) everyday = std::move(e), any = std::move(a);
            continue;
        }
        ++cleared;
        if (report) {
            reportedSeed = seed;
            // The board is kept with its results, because replay() must run on the very letters
            // the lines were found with.
            reportedBoard = board.value();
            everyday = std::move(e);
            any = std::move(a);
        }
    }

    std::ostringstream out;
    out << "level " << level << ": ";
    // Seed 0 is left out, being the first draw, and so is -1, which means that no draw cleared.
    if (reportedSeed > 0) out << "(seed " << reportedSeed << ") ";
    // A line of everyday words is preferred even if the wider vocabulary also has one; the text
    // says so when only the wider one cleared.
    const PlayLine* line = everyday.fastest ? &*everyday.fastest : any.fastest ? &*any.fastest : nullptr;
    // Starts from the wider search or, without one, from the line itself, so best is set whenever
    // line is. The everyday best then takes over only if it scores strictly more.
    const PlayLine* best = any.best ? &*any.best : line;
    if (everyday.best && best && everyday.best->score > best->score) best = &*everyday.best;
    if (line) {
        auto letterMission = [&](const PlayLine& l) {
            const std::string w = l.letterMissionWord(row.m_letter);
            return "letter mission " + std::to_string(row.m_letter) + ": " + (w.empty() ? "not met" : "met by '" + w + "'");
        };
        auto scoreMission = [&](const PlayLine& l) {
            return "score " + std::to_string(l.score) + " (mission " + std::to_string(row.m_score) + ": " +
                   (l.score >= row.m_score ? "met" : "not met") + ")";
        };
        out << "CLEAR in " << line->plays.size() << " of " << row.hand << " moves"
            << (everyday.fastest ? "" : " (needs less common words)") << ": " << wordsOf(*line, options_.verbose) << "  "
            << scoreMission(*line) << "  " << letterMission(*line);
        out << "\n         best " << scoreMission(*best) << " in " << moves(best->plays.size()) << ": " << wordsOf(*best, false)
            << "  " << letterMission(*best);
        // Words of both lines are collected, so a word used in both appears twice.
        for (const PlayLine* l : {line, best})
            for (const auto& p : l->plays) outcome.words.push_back(p.word);
        // Set before the replays, which can only take it back. Both lines are replayed and each
        // failure adds its own message.
        outcome.ok = true;
        for (const PlayLine* l : {line, best}) {
            const std::string why = LevelSolver::replay(*reportedBoard, goals, *l);
            if (why.empty()) continue;
            out << "\n         ERROR the line does not replay: " << why;
            outcome.ok = false;
        }
    } else {
        // With equal rescues the line from the wider vocabulary is shown. outcome.ok is still
        // false from its start value here.
        const PlayLine& furthest = any.furthest.rescued >= everyday.furthest.rescued ? any.furthest : everyday.furthest;
        out << "NOT PROVEN CLEARABLE: the best line rescued " << furthest.rescued << " animal(s) in " << furthest.plays.size()
            << " of " << row.hand << " moves: " << wordsOf(furthest, options_.verbose);
    }
    if (random) {
        const double share = static_cast<double>(cleared) / seeds;
        // Rounds to one decimal by cutting off after adding a half: 2 of 3 gives 667.17, then 667,
        // and prints 66.7%.
        out << "\n         '?' cells: " << seeds << " seeds, " << cleared << " cleared ("
            << static_cast<int>(share * 1000 + 0.5) / 10.0 << "%), " << clearedEveryday << " with everyday words";
        // Compares the exact share, not the rounded one printed. A level with a proven line still
        // fails here if too few of its draws clear.
        if (share < options_.minShare) {
            out << "; ERROR below " << options_.minShare * 100 << "%";
            outcome.ok = false;
        }
    }
    outcome.text = out.str();
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return outcome;
}
