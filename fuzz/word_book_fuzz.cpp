// The stored word book: read into the game, one word's unread mark cleared,
// a cleared stage's words merged in. A stored text that is no word book reads
// as an empty one and is kept under a backup key before it is replaced.
#include <algorithm>

#include "fuzz_check.h"
#include "state/store_utils.h"
#include "state/word_records.h"
#include "store_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    auto& store = fuzz::freshStore();
    const char* key = SaveDataBase::CREATE_WORD;
    const std::string raw = fuzz::storeInput(store, key, fuzz::text(data, size));
    const auto before = StoreUtils::ReadObject<CreateWordList>(key);

    SaveDataBase::loadData();
    if (before.valid()) {
        FUZZ_CHECK(DataBase::WordDataList == before.value.WordList);
        FUZZ_CHECK(DataBase::RecordWord == static_cast<int32_t>(before.value.WordList.size()));
    } else {
        FUZZ_CHECK(DataBase::WordDataList.empty() && DataBase::RecordWord == 0);
    }

    const int32_t opened = before.valid() && !before.value.WordList.empty() ? before.value.WordList[0].item_id : 1;
    SaveDataBase::saveBadgeOff(opened);
    if (!before.valid()) FUZZ_CHECK(fuzz::storedText(store, key) == raw);  // nothing to clear in it

    DataBase::WordIDAddList = {opened, 7, 7};
    DataBase::WordStrAddList = {"cat", "dog", "dog"};
    SaveDataBase::saveWord();
    const auto after = StoreUtils::ReadObject<CreateWordList>(key);
    FUZZ_CHECK(after.valid());
    const auto& words = after.value.WordList;
    FUZZ_CHECK(std::is_sorted(words.begin(), words.end(), [](const Word& a, const Word& b) { return b.savetime < a.savetime; }));
    FUZZ_CHECK(std::any_of(words.begin(), words.end(), [](const Word& w) { return w.item_id == 7; }));
    if (before.valid()) {
        FUZZ_CHECK(words.size() >= before.value.WordList.size());
    } else if (before.malformed()) {
        FUZZ_CHECK(fuzz::keptAside(store, key, raw));
    }
    return 0;
}
