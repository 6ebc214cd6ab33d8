#pragma once
// For the targets that read saved progress: the preference store kept in
// memory only (no file, so a flush fails at once and nothing reaches a disk),
// emptied for every input, and the game state as a fresh start has it.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/log.h"

#include "engine/store/prefs.h"
#include "state/data_base.h"
#include "state/save_data_base.h"

namespace fuzz {

inline engine::KeyValueStore& freshStore() {
    static engine::KeyValueStore& store = [] {
        engine::Log::setEcho(false);
        SaveDataBase::setNow([] { return std::chrono::system_clock::time_point(std::chrono::hours(24 * 20000)); });
        return std::ref(engine::Prefs::open("/dev/null/pellume-fuzz/prefs.sqlite3"));
    }();
    store.deleteAll();
    DataBase::playLevel = 1;
    DataBase::openLevel = 1;
    DataBase::RecordWord = 0;
    DataBase::NewWordBook = false;
    DataBase::level_star.fill(0);
    DataBase::WordDataList.clear();
    DataBase::WordIDList.clear();
    DataBase::WordIDAddList.clear();
    DataBase::WordStrAddList.clear();
    DataBase::newword_count = 0;
    DataBase::BestScore = 0;
    DataBase::GameMode_Easy = true;
    return store;
}

// The input stored under key as the text it is, or, when it starts with '#',
// as an int (a value of the wrong kind); returns the value as text.
inline std::string storeInput(engine::KeyValueStore& store, const char* key, std::string_view input) {
    if (!input.empty() && input[0] == '#') {
        int32_t n = 0;
        for (char c : input.substr(1)) n = static_cast<int32_t>(static_cast<uint32_t>(n) * 31u + static_cast<unsigned char>(c));
        store.setInt(key, n);
        return std::to_string(n);
    }
    store.setString(key, input);
    return std::string(input);
}

// The stored value as text, whatever its kind (an int in decimal).
inline std::string storedText(const engine::KeyValueStore& store, const char* key) {
    return store.kindOf(key) == engine::KeyValueStore::Kind::Int ? std::to_string(store.getInt(key))
                                                                 : store.getString(key);
}

// Some key "<key>_BACKUP..." holds exactly this text.
inline bool keptAside(const engine::KeyValueStore& store, const std::string& key, const std::string& raw) {
    const std::string prefix = key + "_BACKUP";
    for (const std::string& k : store.keys())
        if (k.rfind(prefix, 0) == 0 && store.getString(k) == raw) return true;
    return false;
}

}  // namespace fuzz
