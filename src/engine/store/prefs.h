#pragma once
// The process-wide preference store the game writes its progress and
// settings to. Opened lazily on "prefs.sqlite3" in the writable data folder;
// the app points it elsewhere for --data-dir and closes it on a normal exit.
#include <filesystem>

#include "engine/store/key_value_store.h"

namespace engine {

class Prefs {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";

    // The open store; opens DataFolders::writable() / kFileName on first use.
    static KeyValueStore& store();
    // Flushes and closes the current store, then opens this file.
    static KeyValueStore& open(const std::filesystem::path& file);
    // Flushes and closes; the next store() opens the default file again.
    static void close();
    // Drops the current store WITHOUT flushing, as a crash would (tests).
    static void reset();
    static std::filesystem::path defaultFile();
};

}  // namespace engine
