// A stage layout: lines and cells read, the board built from them (letters
// drawn for "?" cells), then risen as often as it can rise.
#include <string>

#include "fuzz_check.h"
#include "stage/board_model.h"
#include "state/stage_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    auto layout = StageLayout::parse(fuzz::text(data, size), "CSV/stage1");
    if (!layout) {
        FUZZ_CHECK(layout.error().text().rfind("CSV/stage1", 0) == 0);
        return 0;
    }
    FUZZ_CHECK(layout->columnLength() > 0 && layout->rowLength() > 0);
    int draws = 0;
    auto board = BoardModel::fromLayout(layout.value(), [&draws](int lo, int hi) { return lo + (draws++ % (hi - lo + 1)); },
                                        "CSV/stage1");
    if (!board) {
        FUZZ_CHECK(board.error().text().rfind("CSV/stage1", 0) == 0);
        return 0;
    }
    BoardModel& b = board.value();
    FUZZ_CHECK(b.columnLength() <= BoardModel::kMaxColumns && b.rowLength() <= BoardModel::kMaxRows);
    FUZZ_CHECK(b.ActiveBlockHeight() >= 0 && b.ActiveBlockHeight() < b.rowLength());
    int letters = 0;
    for (int n : b.letterCounts()) letters += n;
    FUZZ_CHECK(letters <= b.columnLength() * b.rowLength());
    // Play it out as a stage would: take the highest row's letters, let the
    // board settle (falls, rescues, rises), drop a letter; until nothing moves.
    int animals = b.animalCount();
    int advances = 0;
    for (int round = 0; round < 2 * BoardModel::kMaxRows; ++round) {
        bool taken = false;
        for (int y = b.rowLength() - 1; y >= b.ActiveBlockHeight() && !taken; --y)
            for (int x = 0; x < b.columnLength(); ++x)
                if (b.tappable(x, y)) b.removeCell(x, y), taken = true;
        const BoardModel::Settled settled = b.settle();
        advances += settled.advances;
        FUZZ_CHECK(advances <= BoardModel::kSpareMaskRows);
        FUZZ_CHECK(b.animalCount() + static_cast<int>(settled.rescuedSlots.size()) == animals);
        animals = b.animalCount();
        if (round % 3 == 2) b.dropLetter('E');
        if (!taken && settled.advances == 0) break;
    }
    return 0;
}
