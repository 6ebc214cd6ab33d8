// The level checker as ctest and a developer run it: its copy of the
// dictionary lives in a folder made for that run alone, so nothing left under
// the temp folder by anyone else can stand in for the built dictionary.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/test_folder.h"

namespace fs = std::filesystem;

namespace {

const fs::path kChecker = fs::path(PELLUME_TEST_BINARY_DIR) / "tools/level_checker/level_checker";

// A dictionary that knows one word only, dated later than any build.
void plantDictionary(const fs::path& file) {
    fs::create_directories(file.parent_path());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE items(item_id INTEGER PRIMARY KEY, word TEXT, mean TEXT);"
                           "INSERT INTO items VALUES(1, 'zzz', 'いびき');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    fs::last_write_time(file, fs::file_time_type::clock::now() + std::chrono::hours(24 * 365));
}

TEST(LevelCheckerRun, APlantedDictionaryUnderTheTempFolderIsNeverUsedAndNothingIsLeftBehind) {
    const fs::path temp = test_support::ownFolder("level_checker_temp");
    plantDictionary(temp / "pellume-level-checker" / "ejdict.sqlite3");
    const std::string command = "TMPDIR='" + temp.string() + "' '" + kChecker.string() + "' 1 --jobs 1 > /dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;

    int left = 0;
    for (const auto& entry : fs::directory_iterator(temp))
        if (entry.path().filename() != "pellume-level-checker") ++left;
    EXPECT_EQ(left, 0) << "the run's own folder goes when the run ends";
}

}  // namespace
