// The stored star digits: read at the start of the level select and of each
// level button, written with a clear. Only 50 digits 0 to 3 are stars; any
// other stored value reads as absent and is kept under a backup key before
// the clear replaces it.
#include <algorithm>

#include "fuzz_check.h"
#include "store_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    auto& store = fuzz::freshStore();
    const char* key = SaveDataBase::SAVE_STAR_LEVEL;
    const std::string raw = fuzz::storeInput(store, key, fuzz::text(data, size));
    const bool stars = store.kindOf(key) == engine::KeyValueStore::Kind::String && raw.size() == 50 &&
                       std::all_of(raw.begin(), raw.end(), [](char c) { return c >= '0' && c <= '3'; });

    DataBase::level_star.fill(1);
    SaveDataBase::loadData();
    SaveDataBase::loadAllLevel();
    for (size_t i = 0; i < DataBase::level_star.size(); ++i)
        FUZZ_CHECK(DataBase::level_star[i] == (stars ? raw[i] - '0' : 1));

    DataBase::level_star[0] = 3;
    SaveDataBase::saveData();  // the flush fails: the store is in memory only
    const std::string written = store.getString(key);
    FUZZ_CHECK(written.size() == 50 && written[0] == '3');
    if (!stars) FUZZ_CHECK(fuzz::keptAside(store, key, raw));
    return 0;
}
