// A database shipped as SQL text is made into the data folder once, made
// again when the text changes, and a bad text never replaces a good file.
#include "engine/platform/packed_databases.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

namespace fs = std::filesystem;
using engine::PackedDatabases;

namespace {

class PackedDatabasesTest : public ::testing::Test {
protected:
    // The folder carries the name of the running test, so tests of this fixture do not see each
    // other's files. The folders below are built from base and must stay declared after it.
    fs::path base = fs::path(::testing::TempDir()) /
                    ("packed_db_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::path shipped = base / "shipped";
    fs::path overlay = base / "overlay";
    fs::path data = base / "data";

    void SetUp() override {
        fs::remove_all(base);
        for (const auto& d : {shipped, overlay, data}) fs::create_directories(d);
    }

    // Binary mode keeps the line ends as given. The stream is a temporary that closes at the end
    // of the statement, so the text is on disk before unpack reads it.
    static void write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
    // The word goes into the SQL literal unescaped, so it must not contain a single quote.
    static std::string dump(const std::string& word) {
        return "BEGIN TRANSACTION;\nCREATE TABLE items (item_id INTEGER, word TEXT, mean TEXT);\n"
               "INSERT INTO items VALUES(1,'" + word + "','〈名〉ねこ');\nCREATE INDEX items_word ON items (word);\nCOMMIT;\n";
    }
    // The word of the only row, or what went wrong.
    static std::string wordIn(const fs::path& file) {
        sqlite3* db = nullptr;
        std::string word = "cannot open";
        // Without the create flag a missing file fails to open instead of appearing as a new empty
        // database, which keeps "cannot open" apart from "no row".
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            word = "no row";
            if (sqlite3_prepare_v2(db, "SELECT word FROM items", -1, &st, nullptr) == SQLITE_OK &&
                sqlite3_step(st) == SQLITE_ROW)
                word = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            // The column text belongs to the statement, so it is copied into word before this call
            // frees it. Finalizing or closing a null pointer does nothing, so the failure paths
            // need no checks.
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return word;
    }
};

TEST_F(PackedDatabasesTest, MakesEachDumpOnceAndAgainWhenItChanges) {
    write(shipped / "ejdict.sqlite3.sql", dump("cat"));
    write(shipped / "notes.sql", "not a database dump by name");

    auto made = PackedDatabases::unpack({shipped}, data);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0], data / "ejdict.sqlite3");
    EXPECT_EQ(wordIn(data / "ejdict.sqlite3"), "cat");
    EXPECT_FALSE(fs::exists(data / "notes"));

    // unpack returns the files made by this call, not the ones that exist, so an empty list means
    // that no work was done.
    EXPECT_TRUE(PackedDatabases::unpack({shipped}, data).empty()) << "an unchanged text is not made again";

    // "dog" is as long as "cat", so both texts have the same size and a comparison of sizes alone
    // would miss the change.
    write(shipped / "ejdict.sqlite3.sql", dump("dog"));
    EXPECT_EQ(PackedDatabases::unpack({shipped}, data).size(), 1u);
    EXPECT_EQ(wordIn(data / "ejdict.sqlite3"), "dog");

    // The text is the same as in the last run here. The missing database alone must cause the new
    // build.
    fs::remove(data / "ejdict.sqlite3");
    EXPECT_EQ(PackedDatabases::unpack({shipped}, data).size(), 1u) << "a lost file is made again";
}

TEST_F(PackedDatabasesTest, TheFirstRootWins) {
    write(overlay / "ejdict.sqlite3.sql", dump("owl"));
    write(shipped / "ejdict.sqlite3.sql", dump("cat"));
    PackedDatabases::unpack({overlay, shipped}, data);
    EXPECT_EQ(wordIn(data / "ejdict.sqlite3"), "owl");
}

TEST_F(PackedDatabasesTest, ABadTextKeepsTheFileThatWasThere) {
    write(shipped / "ejdict.sqlite3.sql", dump("cat"));
    PackedDatabases::unpack({shipped}, data);
    // The CREATE works and the INSERT then fails because no table is called nowhere, so the error
    // comes halfway through the build, after something has been written.
    write(shipped / "ejdict.sqlite3.sql", "BEGIN; CREATE TABLE items (word TEXT); INSERT INTO nowhere VALUES(1);");

    EXPECT_TRUE(PackedDatabases::unpack({shipped}, data).empty());
    EXPECT_EQ(wordIn(data / "ejdict.sqlite3"), "cat");
    // The half-made work file must be gone too, not just kept away from the real name.
    EXPECT_FALSE(fs::exists(data / "ejdict.sqlite3.unpacking"));
}

}  // namespace
