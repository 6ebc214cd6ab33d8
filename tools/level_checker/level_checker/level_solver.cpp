/*
 * Searches for a clear with a beam: from each kept state it plays the most useful words, settles
 * each resulting board, and keeps the best-ranked boards for the next move. solve filters the word
 * list once, runs widening passes until one clears, then runs score-weighted passes that share the
 * same SolveResult. Within a pass, featuresOf gives every tappable block a role, and these roles
 * steer both which words are tried and which blocks spell them. Paths are linked backwards and
 * turned into a PlayLine only when a line is reported. replay uses none of this ranking, so it can
 * check a line independently.
 */
#include "level_checker/level_solver.h"

// Sections: board features · choosing blocks · the beam · solve

#include <algorithm>
#include <array>
#include <memory>
#include <unordered_map>

namespace {

// ---- board features -----------------------------------------------------------

// What the search needs to know about a board to rank it and its words.
struct Features {
    int animals = 0;
    int stranded = 0;
    int lettersBelowAnimals = 0;  // letters that must go before every animal is down
    int topBlocked = 0;           // occupied top cells while rows remain under ground
    // Per tappable cell: 0 not tappable, 1 other, 2 helps the board rise, 3 under an animal.
    std::vector<uint8_t> role;
    // Per cell under an animal: how many letters that animal still has below it.
    std::vector<uint8_t> animalDistance;
};

bool floorHasShape(const BoardModel& b, int x) { return b.hasMask(x, b.floorRow()); }

// Only a to z change; other bytes pass through, so the result doesn't depend on the locale.
std::string upperCase(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// Each column is read twice: upwards to count letters, then downwards so a letter knows the
// nearest animal above it. From the floor up, letter, letter, animal, letter gives counts 0, 1, 2,
// 2, 3: the animal has 2 letters below it, both tappable ones get role 3 with distance 2, and the
// top letter gets role 1 or 2.
Features featuresOf(const BoardModel& b) {
    Features f;
    const int cols = b.columnLength(), rows = b.rowLength();
    f.role.assign(static_cast<size_t>(cols * rows), 0);
    f.animalDistance.assign(static_cast<size_t>(cols * rows), 0);
    const bool canRise = b.UnderArrowHeight() > 0;
    // One entry more than there are rows, because the upward pass writes the count for row y at y
    // + 1.
    std::vector<int> lettersBelow(static_cast<size_t>(rows) + 1, 0);  // letters from the floor up to row y
    for (int x = 0; x < cols; ++x) {
        const bool topFull = canRise && !b.cell(x, rows - 1).empty();
        if (topFull) ++f.topBlocked;
        const bool reachable = floorHasShape(b, x);
        lettersBelow[static_cast<size_t>(b.floorRow())] = 0;
        for (int y = b.floorRow(); y < rows; ++y)
            lettersBelow[static_cast<size_t>(y) + 1] = lettersBelow[static_cast<size_t>(y)] + (b.cell(x, y).isLetter() ? 1 : 0);
        int nearestAbove = -1;  // letters under the nearest animal above the current row
        for (int y = rows - 1; y >= b.floorRow(); --y) {
            const BoardCell& c = b.cell(x, y);
            if (c.isAnimal()) {
                ++f.animals;
                // A stranded animal leaves nearestAbove unset, so the letters below it earn no
                // role 3 and add nothing to lettersBelowAnimals: clearing them rescues nobody.
                if (!reachable) {
                    ++f.stranded;
                    continue;
                }
                // A lower animal replaces the one above it for the letters further down. Each
                // animal still adds its own count, so a letter below two animals weighs twice:
                // letter, animal, letter, animal from the floor up adds 2 + 1 = 3.
                nearestAbove = lettersBelow[static_cast<size_t>(y)];
                f.lettersBelowAnimals += nearestAbove;
            } else if (c.isLetter() && b.tappable(x, y)) {
                const size_t i = static_cast<size_t>(y * cols + x);
                f.role[i] = nearestAbove >= 0 ? 3 : topFull ? 2 : 1;
                if (nearestAbove >= 0) f.animalDistance[i] = static_cast<uint8_t>(nearestAbove);
            }
        }
    }
    return f;
}

// Higher is better. One rescue outweighs nine letters still below animals, but only equals ten.
// With 1 animal rescued, 3 letters below the others, 2 rows under ground and 1 blocked top cell,
// the result is 10000 - 3000 - 800 - 150 = 6050.
double progressOf(const Features& f, const BoardModel& b, int rescued) {
    return 10000.0 * rescued - 100000.0 * f.stranded - 1000.0 * f.lettersBelowAnimals - 400.0 * b.UnderArrowHeight() -
           150.0 * f.topBlocked;
}

// ---- choosing blocks ----------------------------------------------------------

// The tappable blocks of each letter, best first: those under the animal
// nearest its rescue, then those that free the top row, then any, from the top
// down. Blocks of several letters ("QU") are ranked the same way under their
// text, in the order of the board's BlockLetters pieces.
struct RankedCells {
    std::array<std::vector<int>, 26> letters;
    std::vector<std::vector<int>> pieces;
};

// Returns the position in blocks.pieces, which is also the index into RankedCells::pieces, or -1
// when the text isn't there; rankCells then leaves the block out.
int pieceIndex(const BlockLetters& blocks, std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    for (size_t i = 0; i < blocks.pieces.size(); ++i)
        if (blocks.pieces[i].first == text) return static_cast<int>(i);
    return -1;
}

RankedCells rankCells(const BoardModel& b, const Features& f, const BlockLetters& blocks) {
    const int cols = b.columnLength();
    std::vector<std::pair<long, int>> ranked;  // (rank, cell index)
    for (int y = b.rowLength() - 1; y >= b.ActiveBlockHeight(); --y)
        for (int x = 0; x < cols; ++x) {
            const size_t i = static_cast<size_t>(y * cols + x);
            if (f.role[i] == 0) continue;
            long rank = f.role[i] * 1000L;
            // Fewer letters left below the animal rank higher: distance 2 gives 3098 and distance
            // 5 gives 3095. Even 255, the most the field can hold, gives 2845, so role 3 stays
            // ahead of role 2 at 2000.
            if (f.role[i] == 3) rank += 100 - f.animalDistance[i];
            ranked.emplace_back(rank, static_cast<int>(i));
        }
    // The sort must be stable: equal ranks keep the order of the loops above, top row first and
    // left to right, which makes the choice of blocks repeatable.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& left, const auto& right) { return left.first > right.first; });
    RankedCells out;
    out.pieces.resize(blocks.pieces.size());
    for (auto [rank, i] : ranked) {
        const BoardCell& c = b.cell(i % cols, i / cols);
        if (c.isSingleLetter()) {
            out.letters[static_cast<size_t>(c.letter - 'A')].push_back(i);
        } else if (const int k = pieceIndex(blocks, b.text(c)); k >= 0) {
            out.pieces[static_cast<size_t>(k)].push_back(i);
        }
    }
    return out;
}

// The blocks that spell the word: by its spelling when the board holds blocks
// of several letters, else letter by letter.
std::vector<CellPos> chooseCells(const RankedCells& cells, int cols, const CandidateWord& w, const Spelling& spelling) {
    std::array<uint8_t, 26> taken{};
    std::vector<uint8_t> takenPieces(cells.pieces.size(), 0);
    std::vector<CellPos> picked;
    picked.reserve(w.word.size());
    auto pick = [&](int token) {
        const int i = token < 26 ? cells.letters[static_cast<size_t>(token)][taken[static_cast<size_t>(token)]++]
                                 : cells.pieces[static_cast<size_t>(token - 26)][takenPieces[static_cast<size_t>(token - 26)]++];
        picked.push_back({i % cols, i / cols});  // the word fits, so the lists are long enough
    };
    if (spelling.empty())
        for (char ch : w.word) pick(ch - 'a');
    else
        for (int token : spelling) pick(token);
    return picked;
}

// How many of the word's letters can come from useful blocks.
int usefulness(const CandidateWord& w, const LetterCounts& under, const LetterCounts& rise) {
    // Letters under animals are used up first and count 4 each, then those that help the board
    // rise count 1. A word with three of a letter, where 2 lie under animals and 4 in blocked
    // columns, gets 4 * 2 + 1 = 9 for it.
    int u = 0;
    for (auto [letter, count] : w.letters) {
        const int fromUnder = std::min<int>(count, under[letter]);
        const int fromRise = std::min<int>(count - fromUnder, rise[letter]);
        u += 4 * fromUnder + fromRise;
    }
    return u;
}

// Two states with the same key are treated as one. The rows under ground come first, since equal
// cells with different rows still to rise are different positions. Moves left need no place in the
// key because all states of one step have played equally many words; the score is left out, so
// runBeam has to choose between equal boards.
std::string boardKey(const BoardModel& b) {
    std::string key;
    key.reserve(static_cast<size_t>(b.columnLength() * b.rowLength() + 1));
    key += static_cast<char>(b.UnderArrowHeight());
    for (int x = 0; x < b.columnLength(); ++x)
        for (int y = 0; y < b.rowLength(); ++y) {
            const BoardCell& c = b.cell(x, y);
            key += c.isLetter() ? c.letter : c.isAnimal() ? static_cast<char>('0' + c.slot) : '.';
            if (c.text != 0) {  // a block of its own text: a marker no cell code uses, then the text's number
                key += '\xff';
                key += static_cast<char>(c.text);
            }
        }
    return key;
}

// One played word and the link before it. Children of a state share its chain instead of copying
// the whole path, and a null prev marks the first word.
struct Link {
    WordPlay play;
    std::shared_ptr<const Link> prev;
};

// The chain runs from the last word to the first, so the plays are collected backwards and then
// reversed.
PlayLine lineOf(const std::shared_ptr<const Link>& last, int score, int movesLeft, int rescued, bool cleared) {
    PlayLine line;
    for (auto l = last; l; l = l->prev) line.plays.push_back(l->play);
    std::reverse(line.plays.begin(), line.plays.end());
    line.score = score;
    line.movesLeft = movesLeft;
    line.rescued = rescued;
    line.cleared = cleared;
    return line;
}

}  // namespace

std::string PlayLine::letterMissionWord(int m_letter) const {
    for (const auto& p : plays)
        if (static_cast<int>(p.word.size()) >= m_letter) return p.word;
    return {};
}

// One state of the beam, with its own full copy of the board. A null path means that no word has
// been played yet.
struct LevelSolver::Node {
    BoardModel board;
    int movesLeft = 0;
    int score = 0;
    int rescued = 0;
    double rank = 0;
    std::shared_ptr<const Link> path;
};

// Scans from row 0, not from the floor row as featuresOf does, so animals in any rows beneath the
// floor are found too.
std::vector<CellPos> LevelSolver::strandedAnimals(const BoardModel& board) {
    std::vector<CellPos> out;
    for (int x = 0; x < board.columnLength(); ++x)
        for (int y = 0; y < board.rowLength(); ++y)
            if (board.cell(x, y).isAnimal() && !floorHasShape(board, x)) out.push_back({x, y});
    return out;
}

// Stops at the first broken rule and returns its message. A board without animals counts as
// cleared at once, so only a line without plays passes there, with 100 points per move, which is
// what solve reports for such a board.
std::string LevelSolver::replay(const BoardModel& start, const StageGoals& goals, const PlayLine& line) {
    BoardModel board = start;
    int moves = goals.hand, score = 0, rescued = 0;
    const int animals = board.animalCount();
    for (const WordPlay& p : line.plays) {
        if (moves <= 0) return "'" + p.word + "' comes after the last move";
        if (rescued == animals) return "'" + p.word + "' comes after the clear";
        std::string spelled;  // the blocks' texts in tap order, in capitals
        for (const CellPos c : p.cells) {
            // Tappability is asked again before every tap, on the board without the blocks already
            // taken. Nothing falls until the word is complete, so positions stay valid for the
            // whole word.
            if (!board.tappable(c.x, c.y))
                return "'" + p.word + "' taps " + std::to_string(c.x) + "," + std::to_string(c.y) + " which is no tappable block";
            spelled += upperCase(board.text(board.cell(c.x, c.y)));
            board.removeCell(c.x, c.y);  // a block is tapped once: a second tap finds the cell empty
        }
        if (spelled != upperCase(p.word)) return "'" + p.word + "' taps blocks that spell " + spelled;
        --moves;
        // Settling comes after the spelling check and once per word; settling between taps would
        // move blocks away from the positions stored in the line.
        const int now = static_cast<int>(board.settle().rescuedSlots.size());
        rescued += now;
        score += BoardModel::wordPoints(static_cast<int>(p.word.size())) + 300 * now;
    }
    const bool cleared = rescued == animals;
    if (cleared) score += 100 * moves;
    if (cleared != line.cleared) return cleared ? "the line clears, unlike its claim" : "the line does not clear";
    if (score != line.score) return "the line scores " + std::to_string(score) + ", not " + std::to_string(line.score);
    return {};
}

// ---- the beam -----------------------------------------------------------------

void LevelSolver::runBeam(const BoardModel& start, const StageGoals& goals,
                          const std::vector<const CandidateWord*>& words, int width, int perState, Aim aim,
                          double scoreWeight, SolveResult& result) const {
    // result is shared by all passes: this method adds to it and never resets it, so later passes
    // can only improve on the clears already found.
    std::vector<Node> beam;
    beam.push_back(Node{start, goals.hand, 0, 0, 0, nullptr});
    const int animalsAtStart = start.animalCount();

    // Each round plays one word from every kept state. The search also ends early when no state
    // has a child left to continue from.
    for (int depth = 0; depth < goals.hand && !beam.empty(); ++depth) {
        std::vector<Node> next;
        // Maps a board key to its index in next. An index stays valid when next grows, where a
        // pointer or reference might not.
        std::unordered_map<std::string, size_t> seen;
        bool clearedHere = false;

        for (const Node& node : beam) {
            ++result.statesExpanded;
            const Features f = featuresOf(node.board);
            const BlockLetters blocks = node.board.blockLetters();
            const LetterCounts& counts = blocks.letters;
            uint32_t mask = 0;
            LetterCounts under{}, rise{};
            const int cols = node.board.columnLength();
            for (size_t i = 0; i < f.role.size(); ++i) {
                if (f.role[i] == 0) continue;
                const BoardCell& c = node.board.cell(static_cast<int>(i) % cols, static_cast<int>(i) / cols);
                // Blocks of several letters enter neither the mask nor the under and rise counts,
                // so they don't add to a word's usefulness.
                if (!c.isSingleLetter()) continue;
                const size_t li = static_cast<size_t>(c.letter - 'A');
                mask |= 1u << li;
                if (f.role[i] == 3) ++under[li];
                if (f.role[i] == 2) ++rise[li];
            }

            struct Pick {
                const CandidateWord* word;
                int useful;
            };
            std::vector<Pick> fits;
            // The mask and counts describe single letters only. Once the board holds a block of
            // several letters, the slower fitsLetterBudget has to decide what fits.
            const bool pieces = !blocks.pieces.empty();
            for (const CandidateWord* w : words)
                if (pieces ? BoardModel::fitsLetterBudget(w->word, blocks) : w->fits(counts, mask))
                    fits.push_back({w, usefulness(*w, under, rise)});
            // Most useful first, then longest; ties go by the list's alphabetical
            // order, which the word's place in the list keeps.
            auto byUse = [](const Pick& a, const Pick& b) {
                if (a.useful != b.useful) return a.useful > b.useful;
                if (a.word->word.size() != b.word->word.size()) return a.word->word.size() > b.word->word.size();
                // All these pointers lead into the one words_ vector, so comparing addresses
                // compares places in the list.
                return a.word < b.word;
            };
            // Capped at the number of fitting words, because partial_sort needs its middle
            // iterator inside the range.
            const size_t take = std::min(fits.size(), static_cast<size_t>(perState));
            std::partial_sort(fits.begin(), fits.begin() + static_cast<long>(take), fits.end(), byUse);
            std::vector<Pick> tried(fits.begin(), fits.begin() + static_cast<long>(take));
            if (aim == Aim::Score) {
                // The score aim also tries the longest words of the rest.
                auto byLength = [](const Pick& a, const Pick& b) {
                    if (a.word->word.size() != b.word->word.size()) return a.word->word.size() > b.word->word.size();
                    return a.word < b.word;
                };
                const auto rest = fits.begin() + static_cast<long>(take);
                // Half as many again as perState: with 24 words per state, up to 12 long ones are
                // added, 36 in all. partial_sort left the rest in no particular order, so it is
                // sorted here by length.
                const size_t extra = std::min(static_cast<size_t>(fits.end() - rest), static_cast<size_t>(perState / 2));
                std::partial_sort(rest, rest + static_cast<long>(extra), fits.end(), byLength);
                tried.insert(tried.end(), rest, rest + static_cast<long>(extra));
            }

            // Ranked once per state and shared by all its words. This works because each word is
            // played on its own copy of the board.
            const RankedCells ranked = rankCells(node.board, f, blocks);
            for (const Pick& p : tried) {
                Spelling spelling;  // stays empty without pieces: letter by letter
                if (pieces) BoardModel::fitsLetterBudget(p.word->word, blocks, &spelling);
                std::vector<CellPos> cells = chooseCells(ranked, cols, *p.word, spelling);
                Node child{node.board, node.movesLeft - 1, node.score, node.rescued, 0, nullptr};
                // All blocks of the word go before settle runs, since the cell positions refer to
                // the board as it stood before anything fell.
                for (const CellPos& c : cells) child.board.removeCell(c.x, c.y);
                BoardModel::Settled settled = child.board.settle();
                const int rescuedNow = static_cast<int>(settled.rescuedSlots.size());
                child.rescued += rescuedNow;
                child.score += BoardModel::wordPoints(static_cast<int>(p.word->word.size())) + 300 * rescuedNow;
                child.path = std::make_shared<const Link>(
                    Link{WordPlay{p.word->word, std::move(cells), rescuedNow, settled.advances}, node.path});

                if (child.rescued == animalsAtStart) {
                    // The moves bonus goes into the reported line only, not into child.score. A
                    // cleared child never enters next, so no word is played after the clear.
                    PlayLine line = lineOf(child.path, child.score + 100 * child.movesLeft, child.movesLeft,
                                           child.rescued, true);
                    // The strict comparisons keep the line found first when a later one only ties,
                    // also across passes.
                    if (!result.fastest || line.plays.size() < result.fastest->plays.size()) result.fastest = line;
                    if (!result.best || line.score > result.best->score) result.best = line;
                    clearedHere = true;
                    continue;
                }
                // The second condition records the very first line even if it rescues nobody, so
                // furthest has plays as soon as any word was played without clearing.
                if (child.rescued > result.furthest.rescued ||
                    (child.rescued == result.furthest.rescued && result.furthest.plays.empty()))
                    result.furthest = lineOf(child.path, child.score, child.movesLeft, child.rescued, false);
                if (child.movesLeft <= 0) continue;  // out of moves: the stage is lost

                const Features cf = featuresOf(child.board);
                // In a Clear pass scoreWeight is 0 and the score has no say. With weight 2.0, a
                // rescue's 300 points add 600 on top of its 10000 for progress.
                child.rank = progressOf(cf, child.board, child.rescued) + scoreWeight * child.score +
                             10.0 * child.movesLeft;
                std::string key = boardKey(child.board);
                // Different words can lead to the same board. Only the better-ranked state is
                // kept, in the place of the first, so duplicates don't fill up the beam.
                auto found = seen.find(key);
                if (found == seen.end()) {
                    seen.emplace(std::move(key), next.size());
                    next.push_back(std::move(child));
                } else if (child.rank > next[found->second].rank) {
                    next[found->second] = std::move(child);
                }
            }
        }
        // Checked after the whole step, not at the first clear, so every clear of this length
        // competes for the best score. A Score pass goes on, since a longer line may score more.
        if (aim == Aim::Clear && clearedHere) return;
        // next is in the order of discovery, not in hash order, and the stable sort keeps that
        // order for equal ranks. The states cut off below are therefore the same on each run.
        std::stable_sort(next.begin(), next.end(), [](const Node& a, const Node& b) { return a.rank > b.rank; });
        if (next.size() > static_cast<size_t>(width)) next.erase(next.begin() + width, next.end());
        beam = std::move(next);
    }
}

// ---- solve --------------------------------------------------------------------

SolveResult LevelSolver::solve(const BoardModel& start, const StageGoals& goals, const SolverLimits& limits) const {
    SolveResult result;
    // Only words the whole board could ever spell: the rest never fit.
    BlockLetters all;
    uint32_t mask = 0;
    for (int x = 0; x < start.columnLength(); ++x)
        for (int y = 0; y < start.rowLength(); ++y) {
            const BoardCell& c = start.cell(x, y);
            if (c.isSingleLetter()) {
                // Counts the whole grid, tappable or not, since blocks out of reach now may come
                // into reach as the board rises.
                ++all.letters[static_cast<size_t>(c.letter - 'A')];
                mask |= 1u << (c.letter - 'A');
            } else if (c.isLetter()) {
                all.addPiece(start.text(c));
            }
        }
    // Pointers into words_, kept in list order, which runBeam relies on to break ties.
    std::vector<const CandidateWord*> words;
    for (const CandidateWord& w : words_) {
        if (w.size > limits.maxSize) continue;
        if (limits.maxLetters > 0 && static_cast<int>(w.word.size()) > limits.maxLetters) continue;
        const bool fits = all.pieces.empty() ? w.fits(all.letters, mask) : BoardModel::fitsLetterBudget(w.word, all);
        if (fits) words.push_back(&w);
    }

    // Nothing to rescue means cleared without a word, with all moves left: 10 moves give 1000
    // points.
    if (start.animalCount() == 0) {
        result.fastest = result.best = PlayLine{{}, 100 * goals.hand, goals.hand, 0, true};
        return result;
    }
    // A single stranded animal rules out a clear, so the result goes back with no clear and an
    // empty furthest line, and no search is run.
    if (!strandedAnimals(start).empty()) return result;

    // Wider beams only when the narrow one finds nothing.
    for (int widen = 1; widen <= 4 && !result.cleared(); widen *= 2)
        runBeam(start, goals, words, limits.beamWidth * widen, limits.wordsPerState * widen, Aim::Clear, 0.0, result);
    // With the default limits, the passes above keep 12, 24 and then 48 states and try 24, 48 and
    // then 96 words from each.
    if (!result.cleared() || !limits.searchScore) return result;
    // Each weight pulls the beam further from quick rescues towards high-scoring words. These
    // passes start again from the first move and use the base width.
    for (double weight : {0.5, 2.0, 8.0})
        runBeam(start, goals, words, limits.beamWidth, limits.wordsPerState, Aim::Score, weight, result);
    return result;
}
