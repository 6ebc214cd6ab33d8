// The stored per-level records: best scores read for the level select, a
// clear recorded. A stored text that is no record list reads as none and is
// kept under a backup key before it is replaced.
#include <algorithm>

#include "fuzz_check.h"
#include "state/store_utils.h"
#include "state/word_records.h"
#include "store_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    auto& store = fuzz::freshStore();
    const char* key = SaveDataBase::SAVE_LEVEL_MANAGE;
    const std::string raw = fuzz::storeInput(store, key, fuzz::text(data, size));
    const auto before = StoreUtils::ReadObject<LevelManageList>(key);
    const size_t had = before.valid() ? before.value.LevelList.size() : 0;

    for (int32_t level : {-1, 0, 1, 2, 3, 40, INT32_MAX}) {
        DataBase::BestScore = -7;
        SaveDataBase::loadLevel(level);
        const bool recorded = level >= 1 && static_cast<size_t>(level) <= had;
        FUZZ_CHECK(DataBase::BestScore == (recorded ? before.value.LevelList[static_cast<size_t>(level - 1)].BestScore : 0));
    }

    DataBase::BestScore = 500;
    SaveDataBase::saveLevel(3);
    const auto after = StoreUtils::ReadObject<LevelManageList>(key);
    FUZZ_CHECK(after.valid());
    const auto& list = after.value.LevelList;
    FUZZ_CHECK(list.size() == (had < 3 ? had + 1 : had));
    const LevelManage& cleared = had < 3 ? list.back() : list[2];
    FUZZ_CHECK(cleared.level == 3 && cleared.b_level_clear && cleared.BestScore >= 500);
    if (before.malformed()) FUZZ_CHECK(fuzz::keptAside(store, key, raw));
    return 0;
}
