#pragma once
// SaveDataBase: everything that survives a restart (open level, stars, per-
// level records, the word book and its unseen mark, the game mode), kept in
// the preference store and mirrored into DataBase.
//
// A stored value without its form (a star string that is not 50 digits of
// 0 to 3, malformed JSON, an int where text belongs or the reverse) is read
// as absent. Before a save replaces any malformed value, its stored text is
// kept under a backup key (see backupKeyFor), so nothing the player made is
// lost.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class SaveDataBase {
public:
    static constexpr const char* SAVE_OPEN_LEVEL = "SAVE_OPEN_LEVEL";
    static constexpr const char* SAVE_STAR_LEVEL = "SAVE_STAR_LEVEL";
    static constexpr const char* SAVE_LEVEL_MANAGE = "SAVE_LEVEL_MANAGE";
    static constexpr const char* CREATE_WORD = "CREATE_WORD";
    static constexpr const char* SAVE_NEW_WORDBOOK = "SAVE_NEW_WORDBOOK";
    static constexpr const char* SAVE_GAME_MODE = "SAVE_GAME_MODE";
    static constexpr int kStarDigits = 50;

    // Mode, open level, stars, unseen mark and word book into DataBase; an absent key leaves its field.
    // A save that failed before is tried again first.
    static void loadData();
    // Stores the stage just cleared. Everything it writes is made durable
    // together by ONE flush at its end, which the store's writer does off the
    // frame; false when the store has no file at all. saveSettled() says when
    // the writer has reported, saveFailed() whether it failed.
    static bool saveData();
    // The last save could not be written (a full or read-only disk): its
    // changes wait in the store, and the player is told on the result popup.
    // False while it is still being written.
    static bool saveFailed();
    // The last save is written or known to have failed.
    static bool saveSettled();
    // Waits for the last save's write; true when it was written.
    static bool waitForSave();
    // Writes a failed save's changes at the next chance: loadData calls it,
    // so every screen that shows progress tries again. The first try after a
    // failure runs at once; after a failed try the next waits a second.
    // True when nothing is left unsaved.
    static bool retryFailedSave();
    static void saveLevel(int32_t level);
    static void saveWord();
    static void saveBadgeOff(int32_t _word_id);
    // DataBase::BestScore = the stored best score of level, 0 without a record.
    static void loadLevel(int32_t level);
    // Reloads the stars of levels 1-30 only; loadData reads all 50.
    static void loadAllLevel();
    static bool loadGameMode();
    static void saveGameMode(bool gamemode);
    static void SetBool(std::string_view key, bool value);

    // "Now" for the word book's time stamps; an empty function means the system clock.
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    static void setNow(Clock now);
    static std::chrono::system_clock::time_point now();
    // Local time, "yyyy/MM/dd HH:mm".
    static std::string formatSaveTime(std::chrono::system_clock::time_point when);

    // A malformed text of key is kept under key + "_BACKUP"; when that holds
    // another text already, under key + "_BACKUP_2", "_BACKUP_3", ... An
    // identical text already kept is not kept twice.
    static std::string backupKeyFor(std::string_view key, std::string_view malformedText);

    SaveDataBase() = delete;
};
