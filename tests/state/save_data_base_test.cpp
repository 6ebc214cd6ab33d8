/*
 * Checks how game progress is saved and read back. A test sets the static DataBase fields, lets
 * SaveDataBase write them through the Prefs store, then reads the raw keys or loads the fields
 * again. The fixture gives each test an empty store file and puts its own member now in place of
 * the clock, so save times and retry waits need no real waiting. startStage empties the fields of
 * a stage and loads; clearStage builds on it, sets a result, saves and waits for the writer. Tests
 * that reset Prefs and open the file again look at what reached the disk, not at what memory still
 * holds.
 */
#include "state/save_data_base.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <functional>
#include <limits>
#include <variant>

#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "state/data_base.h"
#include "state/store_utils.h"
#include "support/refusing_store.h"
#include "support/test_folder.h"

namespace fs = std::filesystem;
using engine::KeyValueStore;
using engine::Log;
using engine::Prefs;
using Clock = std::chrono::system_clock;

namespace {

// A local wall-clock time, whatever the machine's time zone.
Clock::time_point localTime(int year, int month, int day, int hour, int minute) {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so 2024 and May go in as 124 and 4.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    // -1 lets mktime work out whether daylight saving applies on that date; a fixed 0 or 1 would
    // shift the hour in the other season.
    t.tm_isdst = -1;
    return Clock::from_time_t(std::mktime(&t));
}

// clearStage puts id and word at the same index of the two add lists, so the pair stays together.
struct MadeWord {
    int32_t id;
    const char* word;
};

class SaveDataBaseTest : public ::testing::Test {
protected:
    fs::path file;
    // SaveDataBase reads this through the lambda set in SetUp, so assigning it moves the clock at
    // once. Expected texts with 2024/05/06 07:08 depend on this start value.
    Clock::time_point now = localTime(2024, 5, 6, 7, 8);

    void SetUp() override {
        Log::setEcho(false);
        Log::clear();
        fs::path dir = test_support::ownFolder("save_data");
        // A store file left by an earlier run would bring its keys into this one, so the folder
        // goes before the store is opened.
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "prefs.sqlite3";
        Prefs::open(file);
        SaveDataBase::setNow([this] { return now; });
        // These fields are static and outlive a test, and loading leaves a field alone when its
        // key gives no usable value. They must therefore hold their defaults before startStage
        // loads from the empty store.
        DataBase::playLevel = 1;
        DataBase::openLevel = 1;
        DataBase::level_star = {};
        DataBase::NewWordBook = false;
        DataBase::GameMode_Easy = true;
        DataBase::RecordWord = 0;
        DataBase::BestScore = 0;
        startStage();
    }
    void TearDown() override {
        // reset drops changes that were not flushed. The clock must be cleared too: its lambda
        // points to this fixture, which is destroyed after TearDown.
        Prefs::reset();
        SaveDataBase::setNow({});
    }

    KeyValueStore& store() { return Prefs::store(); }

    // What the stage start does to the saved-data fields.
    static void startStage() {
        // The lists are emptied before loadData fills the book from the store, so the words a test
        // finds after this call were stored ones and not leftovers of the last stage.
        DataBase::WordDataList.clear();
        DataBase::WordIDList.clear();
        DataBase::WordIDAddList.clear();
        DataBase::WordStrAddList.clear();
        DataBase::newword_count = 0;
        DataBase::BestScore = 0;
        SaveDataBase::loadData();
    }

    // Plays a stage to its clear and stores it.
    void clearStage(int32_t level, int32_t score, int32_t stars, std::vector<MadeWord> words = {}) {
        // startStage has to come first: it empties the add lists, zeroes BestScore and loads the
        // stored stars, which would undo the values set below.
        startStage();
        DataBase::playLevel = level;
        DataBase::BestScore = score;
        // Levels count from 1 and the array from 0, so level 3 writes index 2. The level must lie
        // between 1 and 50.
        DataBase::level_star[static_cast<size_t>(level - 1)] = stars;
        for (const auto& w : words) {
            DataBase::WordIDAddList.push_back(w.id);
            DataBase::WordStrAddList.push_back(w.word);
        }
        // saveData only hands the changes to the writer; waitForSave tells whether they were
        // written. A failed ASSERT here leaves this helper alone, and the calling test runs on.
        ASSERT_TRUE(SaveDataBase::saveData());
        ASSERT_TRUE(SaveDataBase::waitForSave());
    }

    // Counts entries instead of asking whether one exists, so that a test can prove a fault was
    // logged once and not at each load.
    static size_t logLinesWith(const std::string& fragment) {
        auto lines = Log::entries();
        return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const engine::LogEntry& e) {
            return e.text.find(fragment) != std::string::npos;
        }));
    }
};

TEST_F(SaveDataBaseTest, AFreshInstallStartsAtLevelOneInEasyMode) {
    // SetUp has already loaded from a store without keys, so these checks show that absent keys
    // leave the defaults standing.
    EXPECT_EQ(DataBase::openLevel, 1);
    EXPECT_EQ(DataBase::level_star, (std::array<int32_t, 50>{}));
    EXPECT_TRUE(DataBase::GameMode_Easy);
    EXPECT_FALSE(DataBase::NewWordBook);
    EXPECT_TRUE(DataBase::WordDataList.empty());
    EXPECT_TRUE(SaveDataBase::loadGameMode());
    SaveDataBase::loadLevel(1);
    EXPECT_EQ(DataBase::BestScore, 0);
}

TEST_F(SaveDataBaseTest, OpenLevelOnlyRises) {
    // stored is the open level before the clear, cleared the level played, expected the open level
    // afterwards.
    struct Case {
        int32_t stored, cleared, expected;
    };
    // Clearing level n opens n + 1 but never lowers what is open. With 7 stored, clearing 3 would
    // give 4, so 7 stays; clearing 7 gives 8.
    for (auto c : {Case{7, 3, 7}, Case{7, 7, 8}, Case{1, 1, 2}, Case{40, 40, 41}}) {
        // Setting the store is enough, because clearStage loads this value into openLevel before
        // it saves.
        store().setInt("SAVE_OPEN_LEVEL", c.stored);
        clearStage(c.cleared, 10, 1);
        EXPECT_EQ(store().getInt("SAVE_OPEN_LEVEL"), c.expected) << c.stored << " / " << c.cleared;
        SaveDataBase::loadData();
        EXPECT_EQ(DataBase::openLevel, c.expected);
    }
}

TEST_F(SaveDataBaseTest, StarsAreFiftyDigitsInLevelOrder) {
    clearStage(1, 100, 2);
    // Each level has one digit at its own place, and a level without stars is a 0, so the text has
    // 50 characters after the first clear already.
    EXPECT_EQ(store().getString("SAVE_STAR_LEVEL"), "2" + std::string(49, '0'));
    clearStage(2, 100, 3);
    // Memory is emptied so that the 2 and the 3 below can only come from the stored text, which
    // now begins with 23.
    DataBase::level_star = {};
    SaveDataBase::loadData();
    EXPECT_EQ(DataBase::level_star[0], 2);
    EXPECT_EQ(DataBase::level_star[1], 3);
}

TEST_F(SaveDataBaseTest, LevelRecordsKeepTheBestScore) {
    clearStage(1, 120, 1);
    // The whole text is compared, so the order of the fields and the lack of spaces count as part
    // of the stored form.
    EXPECT_EQ(store().getString("SAVE_LEVEL_MANAGE"),
              R"({"LevelList":[{"level":1,"BestScore":120,"b_level_clear":true,"b_level_letter":false,"b_level_score":false}]})");
    // clearStage sets BestScore to 80 in memory, yet the record keeps the larger 120. loadLevel
    // then brings 120 back, and a later 300 replaces it.
    clearStage(1, 80, 1);
    SaveDataBase::loadLevel(1);
    EXPECT_EQ(DataBase::BestScore, 120);
    clearStage(1, 300, 1);
    SaveDataBase::loadLevel(1);
    EXPECT_EQ(DataBase::BestScore, 300);

    for (int level = 2; level <= 4; ++level) clearStage(level, level * 10, 1);
    SaveDataBase::loadLevel(4);
    EXPECT_EQ(DataBase::BestScore, 40);
    // Level 5 has no record. loadLevel must set 0 here, or the 40 of level 4 would still be in
    // BestScore.
    SaveDataBase::loadLevel(5);
    EXPECT_EQ(DataBase::BestScore, 0);
}

TEST_F(SaveDataBaseTest, AWordFirstMadeIsNewAndUnread) {
    // Three entries carry two distinct ids, so the new words number 2 while the count of cat rises
    // to 2.
    clearStage(1, 50, 1, {{10, "cat"}, {20, "dog"}, {10, "cat"}});
    EXPECT_EQ(DataBase::newword_count, 2);
    EXPECT_TRUE(DataBase::NewWordBook);
    EXPECT_EQ(DataBase::RecordWord, 2);
    EXPECT_EQ(store().getInt("SAVE_NEW_WORDBOOK"), 1);

    startStage();
    ASSERT_EQ(DataBase::WordDataList.size(), 2u);
    EXPECT_EQ(DataBase::WordIDList.size(), 2u);
    // Both words have the same save time, which leaves their order open, so cat is found by its
    // id.
    const Word& cat = DataBase::WordDataList[0].item_id == 10 ? DataBase::WordDataList[0] : DataBase::WordDataList[1];
    EXPECT_EQ(cat, (Word{10, "cat", 2, "2024/05/06 07:08", true}));  // made twice in one stage: added once
}

TEST_F(SaveDataBaseTest, AWordMadeAgainCountsUpAndMovesToTheTop) {
    clearStage(1, 50, 1, {{10, "cat"}});
    // Each clear gets its own minute, so the order of the book follows from the save times alone.
    now = localTime(2024, 5, 6, 9, 30);
    clearStage(2, 50, 1, {{20, "dog"}});
    now = localTime(2024, 12, 31, 23, 59);
    clearStage(3, 50, 1, {{10, "cat"}});

    // cat was in the book before this stage, so making it again adds no new word. Its count goes
    // from 1 to 2, its time is replaced, and it passes dog to stand first.
    EXPECT_EQ(DataBase::newword_count, 0);
    EXPECT_EQ(store().getString("CREATE_WORD"),
              R"({"WordList":[{"item_id":10,"word":"cat","count":2,"savetime":"2024/12/31 23:59","badge":true},)"
              R"({"item_id":20,"word":"dog","count":1,"savetime":"2024/05/06 09:30","badge":true}]})");
}

// The book read at start is not parsed again at a clear; a book stored under
// the key since then, by any way in, is the one the clear builds on.
TEST_F(SaveDataBaseTest, AClearBuildsOnTheBookTheStoreHoldsNow) {
    // This book shares no id with cat or dog, so the result shows plainly which book the clear
    // used.
    const std::string otherBook =
        R"({"WordList":[{"item_id":30,"word":"sun","count":4,"savetime":"2024/05/01 10:00","badge":false}]})";
    const std::vector<std::pair<const char*, std::function<void()>>> replacements = {
        {"a new text under the key", [&] { store().setString("CREATE_WORD", otherBook); }},
        {"the store reopened on a file holding another book",
         [&] {
             store().setString("CREATE_WORD", otherBook);
             // reset drops unflushed changes, so without this flush the reopened file would hold
             // no such book.
             ASSERT_TRUE(store().flush());
             Prefs::reset();
             Prefs::open(file);
         }},
    };
    for (const auto& [how, replace] : replacements) {
        SCOPED_TRACE(how);
        // Removing the key gives the second round the same start as the first: a book with cat
        // alone.
        store().deleteKey("CREATE_WORD");
        clearStage(1, 50, 1, {{10, "cat"}});
        startStage();  // the book is read, as the level select does
        replace();
        clearStage(2, 50, 1, {{20, "dog"}});
        // dog joins sun, and cat is gone because only the replaced book held it. If the book read
        // before the swap had been used again, cat would stand here in place of sun.
        EXPECT_EQ(store().getString("CREATE_WORD"),
                  R"({"WordList":[{"item_id":20,"word":"dog","count":1,"savetime":"2024/05/06 07:08","badge":true},)"
                  R"({"item_id":30,"word":"sun","count":4,"savetime":"2024/05/01 10:00","badge":false}]})");
    }
}

// Words made now go to the top in one pass; a clock set back still leaves the book newest first.
TEST_F(SaveDataBaseTest, TheBookStaysNewestFirstWhateverTheClock) {
    clearStage(1, 50, 1, {{10, "cat"}, {20, "dog"}});
    now = localTime(2024, 5, 7, 8, 0);
    // dog is made again and sun for the first time, so both take the new time and move ahead of
    // cat.
    clearStage(2, 50, 1, {{30, "sun"}, {20, "dog"}});
    now = localTime(2024, 5, 6, 7, 30);  // set back, between the two clears
    clearStage(3, 50, 1, {{40, "sky"}});
    startStage();
    std::vector<int32_t> order;
    for (const Word& w : DataBase::WordDataList) order.push_back(w.item_id);
    ASSERT_EQ(order.size(), 4u);
    std::sort(order.begin(), order.begin() + 2);  // made at the same minute: either order
    // sky was made last but carries 07:30 of 6 May. That lies between the 07:08 of cat and the
    // 08:00 of the next day, so it comes third: the save time decides the place, not the order of
    // the clears.
    EXPECT_EQ(order, (std::vector<int32_t>{20, 30, 40, 10}));
}

TEST_F(SaveDataBaseTest, BadgeOffClearsOneMarkAndKeepsTheOrder) {
    SaveDataBase::saveBadgeOff(10);
    EXPECT_FALSE(store().hasKey("CREATE_WORD"));  // no word book: nothing written

    clearStage(1, 50, 1, {{10, "cat"}, {20, "dog"}});
    std::string before = store().getString("CREATE_WORD");
    // No word has id 99, so the stored text must stay the same to the last character.
    SaveDataBase::saveBadgeOff(99);
    EXPECT_EQ(store().getString("CREATE_WORD"), before);

    SaveDataBase::saveBadgeOff(20);
    startStage();
    for (const Word& w : DataBase::WordDataList) EXPECT_EQ(w.badge, w.item_id != 20) << w.word;
    std::string after = store().getString("CREATE_WORD");
    // The two words share a save time and may be stored either way round, so the test compares
    // their order before and after instead of expecting a fixed one.
    EXPECT_EQ(after.find("\"item_id\":10") < after.find("\"item_id\":20"),
              before.find("\"item_id\":10") < before.find("\"item_id\":20"));
}

// A clear is durable as a whole: one flush, after the last key is written.
TEST_F(SaveDataBaseTest, SaveDataMakesTheWholeClearDurableWithOneFlush) {
    clearStage(1, 70, 3, {{10, "cat"}});
    uint64_t before = store().commitCount();
    store().setInt("SAVE_GAME_MODE", 0);  // a pending setting rides along
    // The steps of clearStage are written out here because the test looks at the store between
    // saveData and waitForSave. The load inside startStage must not commit the pending setting, or
    // the count below would rise by two.
    startStage();
    DataBase::playLevel = 2;
    DataBase::BestScore = 90;
    DataBase::level_star[1] = 2;
    DataBase::WordIDAddList = {20};
    DataBase::WordStrAddList = {"dog"};
    ASSERT_TRUE(SaveDataBase::saveData());
    // The writer may or may not be done by now, so either state is accepted.
    EXPECT_TRUE(store().hasPendingChanges() || SaveDataBase::saveSettled()) << "written off the frame, not yet reported";
    ASSERT_TRUE(SaveDataBase::waitForSave());
    // Stars, open level, record, word book and the setting share one commit. With several, a crash
    // between them could leave half a clear on the disk.
    EXPECT_EQ(store().commitCount(), before + 1);
    EXPECT_FALSE(store().hasPendingChanges());

    Prefs::reset();  // a crash right after the save
    KeyValueStore& disk = Prefs::open(file);
    EXPECT_EQ(disk.getInt("SAVE_OPEN_LEVEL"), 3);
    // Level 1 had 3 stars, level 2 now has 2, and level 3 has none yet.
    EXPECT_EQ(disk.getString("SAVE_STAR_LEVEL").substr(0, 3), "320");
    EXPECT_NE(disk.getString("SAVE_LEVEL_MANAGE").find("\"BestScore\":90"), std::string::npos);
    EXPECT_NE(disk.getString("CREATE_WORD").find("\"dog\""), std::string::npos);
    EXPECT_EQ(disk.getInt("SAVE_NEW_WORDBOOK"), 1);
    // The default 1 differs from the expected 0, so a missing key cannot pass for a stored one.
    EXPECT_EQ(disk.getInt("SAVE_GAME_MODE", 1), 0);
}

TEST_F(SaveDataBaseTest, SettingsAreIntsOneAndZero) {
    SaveDataBase::saveGameMode(false);
    // Without a stored value the mode reads as easy, so false here proves that the setting was
    // stored.
    EXPECT_FALSE(SaveDataBase::loadGameMode());
    SaveDataBase::SetBool("SAVE_NEW_WORDBOOK", true);
    SaveDataBase::loadData();
    EXPECT_FALSE(DataBase::GameMode_Easy);
    EXPECT_TRUE(DataBase::NewWordBook);
    SaveDataBase::SetBool("SAVE_NEW_WORDBOOK", false);
    EXPECT_EQ(store().getInt("SAVE_NEW_WORDBOOK"), 0);
}

TEST_F(SaveDataBaseTest, ReloadingStarsReadsLevelsOneToThirtyOnly) {
    store().setString("SAVE_STAR_LEVEL", std::string(50, '3'));
    SaveDataBase::loadAllLevel();
    // Index 29 is level 30 and index 30 is level 31. All fifty stored digits are 3, so the 0 is
    // the value SetUp left, not one that was read.
    EXPECT_EQ(DataBase::level_star[29], 3);
    EXPECT_EQ(DataBase::level_star[30], 0);
}

// A stored value without its form reads as absent, is logged once, and never crashes.
TEST_F(SaveDataBaseTest, MalformedValuesReadAsAbsent) {
    // The variant lets a case store either kind, so a key can also be given the kind it does not
    // use.
    struct Case {
        const char* key;
        std::variant<int32_t, std::string> value;
    };
    // A star text needs exactly 50 digits from 0 to 3: 49 digits, a letter, a 4 or a 9 spoil the
    // whole text. Numbers stored as text are not converted, nor are integers under a text key. A
    // count of 4294967296 would wrap to 0 in 32 bits, and an id of 2.5 would be cut to 2, so those
    // make the book malformed.
    const Case cases[] = {
        {"SAVE_STAR_LEVEL", std::string(49, '1')},
        {"SAVE_STAR_LEVEL", std::string(49, '1') + "x"},
        {"SAVE_STAR_LEVEL", 5},
        {"SAVE_STAR_LEVEL", "4" + std::string(49, '0')},
        {"SAVE_STAR_LEVEL", "9" + std::string(49, '9')},
        {"CREATE_WORD", "{\"WordList\":[{\"item_id\":1"},
        {"CREATE_WORD", "{}"},
        {"CREATE_WORD", R"({"WordList":[{"item_id":"x","word":"a","count":1,"savetime":"","badge":true}]})"},
        {"CREATE_WORD", 3},
        // numbers that are no int32: never wrapped or converted
        {"CREATE_WORD", R"({"WordList":[{"item_id":1e300,"word":"a","count":1,"savetime":"","badge":true}]})"},
        {"CREATE_WORD", R"({"WordList":[{"item_id":1,"word":"a","count":4294967296,"savetime":"","badge":true}]})"},
        {"CREATE_WORD", R"({"WordList":[{"item_id":2.5,"word":"a","count":1,"savetime":"","badge":true}]})"},
        {"SAVE_OPEN_LEVEL", "7"},
        {"SAVE_GAME_MODE", "0"},
        {"SAVE_NEW_WORDBOOK", "1"},
    };
    for (const auto& c : cases) {
        // One bad value at a time and an empty log: the line counted at the end then belongs to
        // this case.
        store().deleteAll();
        Log::clear();
        std::visit([&](const auto& v) {
            // The branch is chosen at compile time for each type the variant can hold, so the
            // setter of the other kind is never compiled for it. decay_t strips the const
            // reference that v has.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, int32_t>) store().setInt(c.key, v);
            else store().setString(c.key, v);
        }, c.value);
        // These values differ from what the bad entries would give if they were accepted: 5 is
        // neither the start level 1 nor the stored 7, and 42 is in no stored book. A field that is
        // reset or half read therefore shows.
        DataBase::openLevel = 5;
        DataBase::level_star = {};
        DataBase::level_star[0] = 2;
        DataBase::GameMode_Easy = true;
        DataBase::NewWordBook = false;
        DataBase::WordIDList = {42};
        DataBase::RecordWord = 1;

        // The same bad value is met by repeated loads, and loadAllLevel reads the stars once more,
        // yet the log may hold only one line for the key.
        SaveDataBase::loadData();
        SaveDataBase::loadData();
        SaveDataBase::loadAllLevel();

        EXPECT_EQ(DataBase::openLevel, 5) << c.key;
        EXPECT_EQ(DataBase::level_star[0], 2) << c.key;
        EXPECT_EQ(DataBase::level_star[1], 0) << c.key;
        EXPECT_TRUE(DataBase::GameMode_Easy) << c.key;
        EXPECT_FALSE(DataBase::NewWordBook) << c.key;
        EXPECT_EQ(DataBase::WordIDList, std::vector<int32_t>{42}) << c.key;
        EXPECT_EQ(DataBase::RecordWord, 1) << c.key;
        EXPECT_EQ(logLinesWith(c.key), 1u) << c.key;
    }
    for (const char* records : {"[]", R"({"LevelList":[{"level":1,"BestScore":1e300,"b_level_clear":true,)"
                                      R"("b_level_letter":false,"b_level_score":false}]})",
                                R"({"LevelList":[{"level":1,"BestScore":-2147483649,"b_level_clear":true,)"
                                R"("b_level_letter":false,"b_level_score":false}]})"}) {
        store().setString("SAVE_LEVEL_MANAGE", records);
        // Here the field is not left alone: loadLevel sets BestScore to 0 when the records cannot
        // be read. Starting from 7 makes the difference visible. -2147483649 is one below the
        // smallest int32.
        DataBase::BestScore = 7;
        SaveDataBase::loadLevel(1);
        EXPECT_EQ(DataBase::BestScore, 0) << records;
    }
}

TEST_F(SaveDataBaseTest, AMalformedWordBookIsKeptBeforeItIsReplaced) {
    store().setString("CREATE_WORD", "{broken");
    // The text cannot be parsed, so the clear copies it to the backup key and then writes a new
    // book with cat.
    clearStage(1, 10, 1, {{10, "cat"}});
    EXPECT_EQ(store().getString("CREATE_WORD_BACKUP"), "{broken");
    ASSERT_TRUE(StoreUtils::GetObject<CreateWordList>("CREATE_WORD"));

    SaveDataBase::saveBadgeOff(10);  // a malformed book is left as it is
    store().setString("CREATE_WORD", "{broken again");
    SaveDataBase::saveBadgeOff(10);
    EXPECT_EQ(store().getString("CREATE_WORD"), "{broken again");

    // The first backup key is taken, so this text goes under _2 and the older backup is untouched.
    // The next clear finds a well-formed book and makes no third one.
    clearStage(2, 10, 1, {{20, "dog"}});
    clearStage(3, 10, 1);
    EXPECT_EQ(store().getString("CREATE_WORD_BACKUP"), "{broken");
    EXPECT_EQ(store().getString("CREATE_WORD_BACKUP_2"), "{broken again");
    EXPECT_FALSE(store().hasKey("CREATE_WORD_BACKUP_3"));

    // This is valid JSON, but the list has to be an array, so it counts as malformed and is kept
    // as well.
    store().setString("SAVE_LEVEL_MANAGE", "{\"LevelList\":3}");
    clearStage(4, 10, 1);
    EXPECT_EQ(store().getString("SAVE_LEVEL_MANAGE_BACKUP"), "{\"LevelList\":3}");
    SaveDataBase::loadLevel(1);
    EXPECT_EQ(DataBase::BestScore, 10);  // the new list starts over with this clear

    Prefs::reset();  // the backups were flushed with the saves that replaced them
    KeyValueStore& disk = Prefs::open(file);
    EXPECT_EQ(disk.getString("CREATE_WORD_BACKUP_2"), "{broken again");
    EXPECT_EQ(disk.getString("SAVE_LEVEL_MANAGE_BACKUP"), "{\"LevelList\":3}");
}

// Whatever malformed value a save replaces is kept first, once, under its backup key.
TEST_F(SaveDataBaseTest, EveryMalformedValueIsKeptBeforeASaveReplacesIt) {
    // kept is the text expected under the backup key. An integer is kept as its decimal digits, so
    // 5 becomes the text 5.
    struct Case {
        const char* key;
        std::variant<int32_t, std::string> value;
        const char* kept;
    };
    // The case below stores a pointer into this string, so it must be a named object that outlives
    // the array.
    const std::string highStars = "9" + std::string(49, '4');
    const Case cases[] = {
        {"SAVE_STAR_LEVEL", highStars, highStars.c_str()},
        {"SAVE_STAR_LEVEL", "12x", "12x"},
        {"SAVE_STAR_LEVEL", 5, "5"},
        {"SAVE_OPEN_LEVEL", "7", "7"},
        {"SAVE_NEW_WORDBOOK", "yes", "yes"},
        {"CREATE_WORD", 3, "3"},
    };
    for (const auto& c : cases) {
        store().deleteAll();
        std::visit([&](const auto& v) {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, int32_t>) store().setInt(c.key, v);
            else store().setString(c.key, v);
        }, c.value);
        clearStage(1, 10, 1, {{10, "cat"}});
        // The first clear has already put a good value in place, so a second one must not make
        // another backup.
        clearStage(2, 10, 1);
        const std::string backup = std::string(c.key) + "_BACKUP";
        EXPECT_EQ(store().getString(backup), c.kept) << c.key;
        EXPECT_FALSE(store().hasKey(backup + "_2")) << c.key;
    }
    // This is the state after the last case: levels 1 and 2 were each cleared with one star.
    EXPECT_EQ(store().getString("SAVE_STAR_LEVEL"), "11" + std::string(48, '0'));

    // the settings keep text found under them too
    store().setString("SAVE_GAME_MODE", "hard");
    SaveDataBase::saveGameMode(false);
    EXPECT_EQ(store().getString("SAVE_GAME_MODE_BACKUP"), "hard");
    store().setString("SAVE_NEW_WORDBOOK", "seen");
    SaveDataBase::SetBool("SAVE_NEW_WORDBOOK", false);
    EXPECT_EQ(store().getString("SAVE_NEW_WORDBOOK_BACKUP"), "seen");
}

TEST_F(SaveDataBaseTest, AWordCountStopsAtItsLargestValue) {
    // The count starts one below the largest int32. Three more would make 2147483649, which does
    // not fit, so it has to stop at 2147483647.
    store().setString("CREATE_WORD",
                      R"({"WordList":[{"item_id":10,"word":"cat","count":2147483646,"savetime":"2024/01/01 00:00","badge":false}]})");
    clearStage(1, 10, 1, {{10, "cat"}, {10, "cat"}, {10, "cat"}});
    // Loading again shows that the capped count was also stored, not only held in memory.
    startStage();
    ASSERT_EQ(DataBase::WordDataList.size(), 1u);
    EXPECT_EQ(DataBase::WordDataList[0].count, std::numeric_limits<int32_t>::max());
}

// A clear the disk refuses stays pending and is written at the next chance; a failed try waits a second.
TEST_F(SaveDataBaseTest, AFailedSaveIsWrittenAtTheNextChance) {
    clearStage(1, 10, 1);
    const auto flushFailures = [] { return logLinesWith("flush failed"); };
    test_support::refuseStoreWrites(file, true);
    startStage();
    // The clear is set up by hand because clearStage asserts that the write succeeds, and this one
    // must fail.
    DataBase::playLevel = 2;
    DataBase::level_star[1] = 3;
    EXPECT_TRUE(SaveDataBase::saveData()) << "handed to the store's writer";
    EXPECT_FALSE(SaveDataBase::waitForSave());
    EXPECT_TRUE(SaveDataBase::saveFailed());

    // The background write logged the first failure and this try logs the second. The clock has
    // not moved since saveData, so the wait of a second counts from a failed retry and not from
    // the failed background write.
    SaveDataBase::loadData();  // the next chance: tried at once, refused again
    EXPECT_EQ(flushFailures(), 2u);
    SaveDataBase::loadData();  // within the second: not tried
    EXPECT_EQ(flushFailures(), 2u);
    EXPECT_TRUE(SaveDataBase::saveFailed());
    EXPECT_EQ(DataBase::openLevel, 3) << "the game goes on with the clear in memory";

    test_support::refuseStoreWrites(file, false);
    // Two seconds are past the wait, and the disk accepts writes again, so this load stores the
    // pending clear. The failure count stays at 2.
    now += std::chrono::seconds(2);
    SaveDataBase::loadData();
    EXPECT_FALSE(SaveDataBase::saveFailed());
    EXPECT_EQ(flushFailures(), 2u);
    Prefs::reset();
    KeyValueStore& disk = Prefs::open(file);
    EXPECT_EQ(disk.getInt("SAVE_OPEN_LEVEL"), 3);
    EXPECT_EQ(disk.getString("SAVE_STAR_LEVEL").substr(0, 2), "13");
}

TEST(SaveTimeFormat, IsLocalYearMonthDayHourMinute) {
    // localTime and formatSaveTime both use the zone of the machine, so the text comes out the
    // same everywhere. Single digits are padded, as in 05 for May.
    EXPECT_EQ(SaveDataBase::formatSaveTime(localTime(2024, 5, 6, 7, 8)), "2024/05/06 07:08");
    EXPECT_EQ(SaveDataBase::formatSaveTime(localTime(1999, 12, 31, 23, 59)), "1999/12/31 23:59");
}

}  // namespace
