#include "state/save_data_base.h"

// Sections: helpers · load · save · word book · settings

#include <algorithm>
#include <ctime>
#include <limits>
#include <optional>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "state/data_base.h"
#include "state/review_schedule.h"
#include "state/store_utils.h"

namespace {

SaveDataBase::Clock& nowHook() {
    static SaveDataBase::Clock now;
    return now;
}

std::chrono::system_clock::time_point now() {
    auto& hook = nowHook();
    return hook ? hook() : std::chrono::system_clock::now();
}

std::string nowText() { return SaveDataBase::formatSaveTime(now()); }

// A save whose flush failed, until a later flush writes it.
struct FailedSave {
    bool writing = false;  // handed to the store's writer, not yet reported
    bool pending = false;  // its write failed
    bool retried = false;  // tried again since it failed
    std::chrono::system_clock::time_point lastTry;
};
FailedSave& failedSave() {
    static FailedSave failed;
    return failed;
}
engine::KeyValueStore& store();
// Takes the writer's report on the last save, once there is one.
FailedSave& settledSave() {
    FailedSave& f = failedSave();
    if (f.writing && store().flushInBackgroundDone()) {
        f.writing = false;
        f.pending = !store().lastBackgroundFlushOk();
    }
    return f;
}
constexpr auto kRetryGap = std::chrono::seconds(1);

engine::KeyValueStore& store() { return engine::Prefs::store(); }

// The int under key; nothing when absent or when it holds text.
std::optional<int32_t> readInt(const char* key) {
    auto kind = store().kindOf(key);
    if (!kind) return std::nullopt;
    if (*kind != engine::KeyValueStore::Kind::Int) {
        StoreUtils::reportMalformed(key, store().getString(key), "text where an int belongs");
        return std::nullopt;
    }
    return store().getInt(key);
}

// The stored value of key as text, whatever its kind (an int in decimal).
std::string rawText(const char* key) {
    return store().kindOf(key) == engine::KeyValueStore::Kind::Int ? std::to_string(store().getInt(key))
                                                                   : store().getString(key);
}

// Keeps a malformed value under a backup key before a write replaces it.
void keepBeforeOverwrite(const char* key, const std::string& raw) {
    std::string backup = SaveDataBase::backupKeyFor(key, raw);
    if (store().hasKey(backup)) return;
    store().setString(backup, raw);
    engine::Log::warning("kept the malformed " + std::string(key) + " as " + backup + " before writing a new one");
}

// An int setting or mark; text found under it is kept before it is replaced.
void writeInt(const char* key, int32_t value) {
    if (store().kindOf(key) == engine::KeyValueStore::Kind::String) keepBeforeOverwrite(key, store().getString(key));
    store().setInt(key, value);
}

bool isStarString(const std::string& digits) {
    return digits.size() == SaveDataBase::kStarDigits &&
           std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '3'; });
}

// The 50 star digits; nothing when absent or not exactly 50 digits 0 to 3.
std::optional<std::string> readStars() {
    const char* key = SaveDataBase::SAVE_STAR_LEVEL;
    auto kind = store().kindOf(key);
    if (!kind) return std::nullopt;
    std::string digits = *kind == engine::KeyValueStore::Kind::String ? store().getString(key) : std::string();
    if (*kind != engine::KeyValueStore::Kind::String || !isStarString(digits)) {
        StoreUtils::reportMalformed(key, digits, "not 50 star digits 0 to 3");
        return std::nullopt;
    }
    return digits;
}

// Reads a JSON record for an update; a malformed text is kept under a backup key first.
template <class T>
T readForUpdate(const char* key) {
    auto stored = StoreUtils::ReadObject<T>(key);
    if (stored.valid()) return std::move(stored.value);
    if (stored.malformed()) keepBeforeOverwrite(key, stored.raw);
    return T{};
}

}  // namespace

void SaveDataBase::setNow(Clock now) { nowHook() = std::move(now); }

std::chrono::system_clock::time_point SaveDataBase::now() {
    auto& hook = nowHook();
    return hook ? hook() : std::chrono::system_clock::now();
}

std::string SaveDataBase::formatSaveTime(std::chrono::system_clock::time_point when) {
    std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y/%m/%d %H:%M", &local);
    return text;
}

std::string SaveDataBase::backupKeyFor(std::string_view key, std::string_view malformedText) {
    std::string base = std::string(key) + "_BACKUP";
    std::string candidate = base;
    for (int n = 2; store().hasKey(candidate); ++n) {
        if (store().getString(candidate) == malformedText) break;
        candidate = base + "_" + std::to_string(n);
    }
    return candidate;
}

// ---- load ---------------------------------------------------------------------

void SaveDataBase::loadData() {
    retryFailedSave();
    if (auto mode = readInt(SAVE_GAME_MODE)) DataBase::GameMode_Easy = *mode == 1;
    if (auto open = readInt(SAVE_OPEN_LEVEL)) DataBase::openLevel = *open;
    if (auto stars = readStars())
        for (int i = 0; i < kStarDigits; ++i) DataBase::level_star[static_cast<size_t>(i)] = (*stars)[i] - '0';
    if (auto mark = readInt(SAVE_NEW_WORDBOOK)) DataBase::NewWordBook = *mark == 1;
    if (auto book = StoreUtils::ReadShared<CreateWordList>(CREATE_WORD).record) {
        DataBase::WordIDList.clear();
        DataBase::WordDataList.clear();
        for (const Word& w : book->WordList) {
            DataBase::WordIDList.push_back(w.item_id);
            DataBase::WordDataList.push_back(w);
        }
        DataBase::RecordWord = static_cast<int32_t>(book->WordList.size());
    }
}

void SaveDataBase::loadLevel(int32_t level) {
    auto records = StoreUtils::GetObject<LevelManageList>(SAVE_LEVEL_MANAGE);
    bool found = records && level >= 1 && records->LevelList.size() >= static_cast<size_t>(level);
    DataBase::BestScore = found ? records->LevelList[static_cast<size_t>(level - 1)].BestScore : 0;
}

void SaveDataBase::loadAllLevel() {
    if (auto stars = readStars())
        for (int i = 0; i < 30; ++i) DataBase::level_star[static_cast<size_t>(i)] = (*stars)[i] - '0';
}

// ---- save ---------------------------------------------------------------------

bool SaveDataBase::saveData() {
    writeInt(SAVE_OPEN_LEVEL, std::max(DataBase::openLevel, DataBase::playLevel + 1));
    std::string stars;
    for (int32_t s : DataBase::level_star) stars += std::to_string(s);
    if (store().hasKey(SAVE_STAR_LEVEL) && !(store().kindOf(SAVE_STAR_LEVEL) == engine::KeyValueStore::Kind::String &&
                                              isStarString(store().getString(SAVE_STAR_LEVEL))))
        keepBeforeOverwrite(SAVE_STAR_LEVEL, rawText(SAVE_STAR_LEVEL));
    store().setString(SAVE_STAR_LEVEL, stars);
    saveLevel(DataBase::playLevel);
    saveWord();
    ReviewSchedule::wordsMade(DataBase::WordIDAddList, DataBase::WordStrAddList, ReviewSchedule::today());
    writeInt(SAVE_NEW_WORDBOOK, DataBase::NewWordBook ? 1 : 0);
    // one flush for all of it: a crash can keep either the whole clear or none of it. It is
    // written off the frame; saveFailed() tells once the writer has reported.
    store().flushInBackground();
    failedSave() = FailedSave{true, false, false, now()};
    return !store().inMemoryOnly();
}

bool SaveDataBase::saveSettled() { return !settledSave().writing; }

bool SaveDataBase::waitForSave() {
    store().waitForWriter();
    return !saveFailed();
}

bool SaveDataBase::saveFailed() {
    const FailedSave& f = settledSave();
    return f.pending && store().hasPendingChanges();
}

bool SaveDataBase::retryFailedSave() {
    FailedSave& failed = settledSave();
    if (failed.writing) return false;  // still being written
    if (!failed.pending) return true;
    if (!store().hasPendingChanges()) {  // written by another flush meanwhile, or the store was reopened
        failed = FailedSave{};
        return true;
    }
    const auto at = now();
    if (failed.retried && at - failed.lastTry < kRetryGap) return false;
    failed.retried = true;
    failed.lastTry = at;
    if (!store().flush()) return false;
    failed = FailedSave{};
    engine::Log::info("the progress that could not be saved before is saved now");
    return true;
}

void SaveDataBase::saveLevel(int32_t level) {
    if (level < 1) {
        engine::Log::error("saveLevel: no level " + std::to_string(level) + "; nothing stored");
        return;
    }
    auto records = readForUpdate<LevelManageList>(SAVE_LEVEL_MANAGE);
    auto& list = records.LevelList;
    if (list.size() < static_cast<size_t>(level)) {
        list.push_back(LevelManage{level, DataBase::BestScore, true, false, false});
    } else {
        LevelManage& entry = list[static_cast<size_t>(level - 1)];
        entry.level = level;
        entry.b_level_clear = true;
        entry.BestScore = std::max(entry.BestScore, DataBase::BestScore);
    }
    StoreUtils::SetObject(SAVE_LEVEL_MANAGE, records);
}

// ---- word book ------------------------------------------------------------------

void SaveDataBase::saveWord() {
    // after a clear earlier in the run this is the record it stored, not a parse of the text
    auto book = readForUpdate<CreateWordList>(CREATE_WORD);
    auto& words = book.WordList;
    const std::string now = nowText();
    std::unordered_set<int32_t> madeNow;
    for (size_t i = 0; i < DataBase::WordIDAddList.size(); ++i) {
        int32_t id = DataBase::WordIDAddList[i];
        auto it = std::find_if(words.begin(), words.end(), [id](const Word& w) { return w.item_id == id; });
        if (it != words.end()) {
            if (it->count < std::numeric_limits<int32_t>::max()) it->count += 1;  // the count stops at the top
            it->savetime = now;
            madeNow.insert(id);
            continue;
        }
        if (i >= DataBase::WordStrAddList.size()) {
            engine::Log::error("saveWord: word id " + std::to_string(id) + " has no spelling; not added");
            continue;
        }
        words.push_back(Word{id, DataBase::WordStrAddList[i], 1, now, true});
        madeNow.insert(id);
        DataBase::newword_count += 1;
        DataBase::NewWordBook = true;
    }
    // newest first; entries with the same time stamp have no defined order. The words made now
    // carry the newest stamp, so moving them to the front keeps a sorted book sorted in one pass.
    std::stable_partition(words.begin(), words.end(), [&madeNow](const Word& w) { return madeNow.count(w.item_id) > 0; });
    const auto newerFirst = [](const Word& a, const Word& b) { return b.savetime < a.savetime; };
    if (!std::is_sorted(words.begin(), words.end(), newerFirst)) std::stable_sort(words.begin(), words.end(), newerFirst);
    StoreUtils::SetObjectLater(CREATE_WORD, std::move(book));  // serialised by the store's writer
    DataBase::RecordWord += DataBase::newword_count;
}

// A malformed word book is left as it is: there is no mark to clear in it.
void SaveDataBase::saveBadgeOff(int32_t _word_id) {
    auto stored = StoreUtils::ReadShared<CreateWordList>(CREATE_WORD);
    if (!stored.valid()) return;
    const auto& kept = stored.record->WordList;
    auto found = std::find_if(kept.begin(), kept.end(), [_word_id](const Word& w) { return w.item_id == _word_id; });
    if (found == kept.end() || !found->badge) return;
    CreateWordList book = *stored.record;
    book.WordList[static_cast<size_t>(found - kept.begin())].badge = false;
    StoreUtils::SetObjectLater(CREATE_WORD, std::move(book));  // serialised by the store's writer
}

// ---- settings -------------------------------------------------------------------

bool SaveDataBase::loadGameMode() { return store().getInt(SAVE_GAME_MODE, 1) == 1; }

void SaveDataBase::saveGameMode(bool gamemode) { writeInt(SAVE_GAME_MODE, gamemode ? 1 : 0); }

void SaveDataBase::SetBool(std::string_view key, bool value) { writeInt(std::string(key).c_str(), value ? 1 : 0); }
