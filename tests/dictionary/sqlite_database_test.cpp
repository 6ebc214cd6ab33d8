/*
 * Checks how the dictionary database gets from the shipped file into the writable data folder and
 * how it is queried there. Opening a handle decides between keeping the working copy, installing
 * it again and reading the shipped file in place; the tests set up files, times, links and limits
 * first, then open a handle and look at the files, the log and the query results. Later tests look
 * words up by spelling, prefix and id, and check errors and value kinds. The resource roots, data
 * folder and log are shared by the process, so the fixture sets them anew each time.
 */
#include "dictionary/sqlite_database.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iterator>
#include <set>

#include "dictionary/dictionary_queries.h"
#include "dictionary/sqlite_error.h"
#include "engine/core/log.h"
#include "engine/platform/data_folders.h"
#include "engine/platform/resources.h"
#include "support/test_folder.h"

namespace fs = std::filesystem;
using engine::Log;

namespace {

// The words are picked to tell lookups apart: "cat" and "Cat" differ only in case, "concat" holds
// "cat" but does not start with it, and "axb" would match "a_b" if "_" were a wildcard. The one
// row of kinds has a value of each SQLite type, NULL included.
constexpr const char* kFixtureSql =
    "CREATE TABLE items(item_id INTEGER PRIMARY KEY, word TEXT, mean TEXT);"
    "INSERT INTO items VALUES(1, 'cat', '猫'), (2, 'Cat', 'キャット'), (3, 'catalog', '目録'),"
    " (4, 'dog', '犬'), (5, 'concat', '連結'),"
    " (6, '%off', '割引'), (7, 'a_b', 'アンダー'), (8, 'axb', 'エックス'), (9, 'back\\slash', '逆斜線');"
    "CREATE TABLE kinds(i INTEGER, r REAL, t TEXT, b BLOB, n TEXT);"
    "INSERT INTO kinds VALUES(-7, 2.5, 'あ', x'00ff10', NULL);";

// Gives each test a shipped database and an empty writable folder, so that the first handle opened
// has to install its copy.
class SqliteDatabaseTest : public ::testing::Test {
protected:
    // The paths below are built from this one, and members are initialised in the order they are
    // declared, so it has to stay first.
    fs::path base = test_support::ownFolder("dictionary_test");
    fs::path shippedDir = base / "shipped";
    fs::path writableDir = base / "writable";
    fs::path shipped = shippedDir / "ejdict.sqlite3";
    fs::path working = writableDir / "ejdict.sqlite3";

    void SetUp() override {
        Log::setEcho(false);
        Log::clear();
        // Files left by an earlier run would count as a working copy, so the whole folder is
        // cleared.
        fs::remove_all(base);
        fs::create_directories(shippedDir);
        fs::create_directories(writableDir);
        makeDatabase(shipped, kFixtureSql);
        engine::Resources::setRoots({shippedDir});
        engine::DataFolders::setWritable(writableDir);
    }
    void TearDown() override { engine::Resources::setRoots(engine::Resources::defaultRoots()); }

    static void makeDatabase(const fs::path& p, const char* sql) {
        // An old file would still hold its tables, and CREATE TABLE would fail on them.
        fs::remove(p);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    static std::string readAll(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Collects the words as a set, so the order of the rows does not matter. Each row must have
    // text in its "word" column, as the value is read without a check.
    static std::set<std::string> words(const DataTable& t) {
        std::set<std::string> out;
        for (const auto& row : t.Rows) out.insert(*row.getText("word"));
        return out;
    }
    // A working copy that differs from the shipped one, with its own write time.
    void makeWorkingCopy(fs::file_time_type when) {
        // The single word "working" is not in the shipped file, so a lookup shows which of the two
        // was opened.
        makeDatabase(working, "CREATE TABLE items(item_id INTEGER, word TEXT, mean TEXT);"
                              "INSERT INTO items VALUES(9, 'working', 'copy');");
        // The time is set last because writing the database would move it again.
        fs::last_write_time(working, when);
    }
};

TEST_F(SqliteDatabaseTest, InstallsTheShippedFileIntoTheDataFolder) {
    SqliteDatabase db("ejdict.sqlite3");
    ASSERT_TRUE(db.usable());
    EXPECT_EQ(db.workingPath(), working);
    EXPECT_EQ(readAll(working), readAll(shipped));
    // The copy is made under a temporary name; none of it may be left once the install is done.
    EXPECT_FALSE(fs::exists(working.string() + ".installing"));
}

TEST_F(SqliteDatabaseTest, AWorkingCopyIsReplacedOnlyByALaterShippedOne) {
    struct Case {
        const char* name;
        // With 60 the working copy is dated a minute before the shipped one and is replaced; with
        // 0 the times are equal, which is not later, so it is kept.
        int shippedMinusWorkingSeconds;  // how much later the shipped copy was written
        bool shippedPresent;
        bool replaced;
    };
    const Case cases[] = {
        {"shipped older", -60, true, false},
        {"same time", 0, true, false},
        {"shipped later", 60, true, true},
        {"shipped missing", 0, false, false},
    };
    for (const auto& c : cases) {
        // The shipped file is written anew each round, and the working copy's time is counted from
        // it.
        makeDatabase(shipped, kFixtureSql);
        auto t = fs::last_write_time(shipped);
        makeWorkingCopy(t - std::chrono::seconds(c.shippedMinusWorkingSeconds));
        if (!c.shippedPresent) fs::remove(shipped);

        SqliteDatabase db("ejdict.sqlite3");
        ASSERT_TRUE(db.usable()) << c.name;
        // Exactly one of the two words is found: "working" if the copy was kept, "cat" if the
        // shipped file took its place.
        EXPECT_EQ(words(DictionaryQueries::byWord(db, "working")).size(), c.replaced ? 0u : 1u) << c.name;
        EXPECT_EQ(words(DictionaryQueries::byWord(db, "cat")).size(), c.replaced ? 1u : 0u) << c.name;
    }
}

// A copy kept because the shipped file is not later must still be whole:
// one cut short or damaged refuses every word, so it is installed again.
TEST_F(SqliteDatabaseTest, ADamagedWorkingCopyIsInstalledAgain) {
    struct Case {
        const char* name;
        // Spoils a good working copy in place, each entry in its own way.
        void (*damage)(const fs::path& working);
    };
    const Case cases[] = {
        {"cut to half", [](const fs::path& w) { fs::resize_file(w, fs::file_size(w) / 2); }},
        {"cut by a page", [](const fs::path& w) { fs::resize_file(w, fs::file_size(w) - 4096); }},
        {"emptied", [](const fs::path& w) { fs::resize_file(w, 0); }},
        {"a page of noise", [](const fs::path& w) {
             // Opened for reading and writing so that the file is not cut to nothing. The noise
             // goes over bytes 4096 to 8191, which leaves the SQLite header at the start intact,
             // so the header alone cannot reveal the damage.
             std::fstream f(w, std::ios::binary | std::ios::in | std::ios::out);
             f.seekp(4096);
             for (int i = 0; i < 4096; ++i) f.put(static_cast<char>(i * 37 + 11));
         }},
        {"not a database", [](const fs::path& w) { std::ofstream(w, std::ios::binary) << "not a database"; }},
        {"no items table", [](const fs::path& w) { makeDatabase(w, "CREATE TABLE other(x)"); }},
    };
    int round = 0;
    for (const Case& c : cases) {
        // The log is emptied each round, so the message looked for at the end must come from this
        // case.
        Log::clear();
        makeDatabase(working, kFixtureSql);
        c.damage(working);
        // kept on time alone: the shipped file is older, and each round's time is its own
        fs::last_write_time(shipped, fs::last_write_time(working) - std::chrono::minutes(10 + ++round));

        SqliteDatabase db("ejdict.sqlite3");
        ASSERT_TRUE(db.usable()) << c.name;
        EXPECT_EQ(db.workingPath(), working) << c.name;
        EXPECT_EQ(DictionaryQueries::byWord(db, "cat").Rows.size(), 1u) << c.name;
        // Equal bytes show a full new copy, not a repair of the damaged one.
        EXPECT_EQ(readAll(working), readAll(shipped)) << c.name;
        EXPECT_TRUE(Log::contains("installing it again")) << c.name;
    }
}

// With no room for the copy the game still plays, from the shipped file, and the log says so once.
TEST_F(SqliteDatabaseTest, WithoutRoomForTheCopyTheShippedFileIsReadInPlace) {
    // The shipped file has to be larger than the limit set below, or the copy would fit after all.
    ASSERT_GT(fs::file_size(shipped), 4096u);
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // Only the soft limit is lowered; the hard limit stays, so the process may raise the soft one
    // again afterwards.
    rlimit tight = before;
    tight.rlim_cur = 4096;  // no file of this process grows past one page: the copy cannot be written
    // A write past the limit raises SIGXFSZ, which ends the process by default. It is ignored
    // before the limit drops, so the write fails with an error instead.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    // Two handles meet the same failure, yet the log may mention it only once.
    SqliteDatabase first("ejdict.sqlite3");
    SqliteDatabase second("ejdict.sqlite3");
    // The limit is lifted before the signal handler comes back, and before any check can end the
    // test early.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    for (const SqliteDatabase* db : {&first, &second}) {
        ASSERT_TRUE(db->usable());
        // The shipped file itself serves as the database here, so both handles name it as their
        // path.
        EXPECT_EQ(db->workingPath(), shipped);
        EXPECT_EQ(DictionaryQueries::byWord(*db, "cat").Rows.size(), 1u);
    }
    EXPECT_TRUE(fs::is_empty(writableDir)) << "no copy and no half-written file is left";
    auto lines = Log::entries();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const engine::LogEntry& e) { return e.text.find("read-only") != std::string::npos; }),
              1);
}

// Links planted in the data folder are replaced, never followed: the files they point at stay as they were.
TEST_F(SqliteDatabaseTest, TheInstallNeverWritesThroughAPlantedLink) {
    // One link sits at the temporary name and one at the final name, so both steps of the install
    // meet one.
    const fs::path victim = base / "victim.txt";
    const fs::path otherVictim = base / "other_victim.txt";
    std::ofstream(victim) << "precious";
    std::ofstream(otherVictim) << "also precious";
    fs::create_symlink(victim, working.string() + ".installing");
    fs::create_symlink(otherVictim, working);

    SqliteDatabase db("ejdict.sqlite3");
    ASSERT_TRUE(db.usable());
    EXPECT_EQ(readAll(victim), "precious");
    EXPECT_EQ(readAll(otherVictim), "also precious");
    // Reading through a link would look the same as reading a file, so the path itself is checked
    // as well.
    EXPECT_FALSE(fs::is_symlink(working));
    EXPECT_EQ(readAll(working), readAll(shipped));
    EXPECT_EQ(DictionaryQueries::byWord(db, "cat").Rows.size(), 1u);
}

TEST_F(SqliteDatabaseTest, WithoutAnyCopyTheHandleIsUnusableAndLookupsFindNothing) {
    fs::remove(shipped);
    SqliteDatabase db("ejdict.sqlite3");
    EXPECT_FALSE(db.usable());
    EXPECT_TRUE(Log::contains("ejdict.sqlite3"));
    // A lookup on an unusable handle gives a table without columns or rows and a line in the log,
    // and does not throw.
    DataTable result = DictionaryQueries::byWord(db, "cat");
    EXPECT_TRUE(result.Columns.empty());
    EXPECT_TRUE(result.Rows.empty());
    EXPECT_TRUE(Log::contains("ERROR: Can't execute the query, verify DB origin file"));
}

TEST_F(SqliteDatabaseTest, APackedFileIsFetchedWhole) {
    SqliteDatabase packed("ejdict.sqlite3", "file://" + shipped.string());
    ASSERT_TRUE(packed.usable());
    EXPECT_EQ(readAll(working), readAll(shipped));

    // Neither address leads to a file that can be fetched: one points inside an archive, the other
    // at a path that does not exist. Each must leave the handle unusable, the address in the log
    // and no partial copy.
    for (std::string address : {"jar:file://" + shipped.string() + "!/assets/x", "file://" + (base / "none").string()}) {
        // The copy fetched before has to go, or the handle could open that one and hide the failed
        // fetch.
        fs::remove(working);
        Log::clear();
        SqliteDatabase broken("ejdict.sqlite3", address);
        EXPECT_FALSE(broken.usable()) << address;
        EXPECT_TRUE(Log::contains(address)) << address;
        EXPECT_FALSE(fs::exists(working)) << address;
    }
}

TEST_F(SqliteDatabaseTest, FailuresThrowWithTheirTexts) {
    SqliteDatabase db("ejdict.sqlite3");
    try {
        db.ExecuteQuery("SELECT nope FROM items");
        ADD_FAILURE() << "no error for a bad statement";
    } catch (const SqliteError& e) {
        // The text is SQLite's own message, passed on unchanged.
        EXPECT_STREQ(e.what(), "no such column: nope");
    }
    // The file is removed after the handle was made, so the failure must come from the query
    // opening it.
    fs::remove(working);
    try {
        db.ExecuteQuery("SELECT word FROM items");
        ADD_FAILURE() << "no error for a missing file";
    } catch (const SqliteError& e) {
        EXPECT_EQ(std::string(e.what()), "Could not open database file: " + working.string());
    }
}

TEST_F(SqliteDatabaseTest, ExactLookupKeepsCasePrefixLookupIgnoresIt) {
    SqliteDatabase db("ejdict.sqlite3");
    auto cat = DictionaryQueries::byWord(db, "cat");
    EXPECT_EQ(cat.Columns, (std::vector<std::string>{"item_id", "word", "mean"}));
    ASSERT_EQ(cat.Rows.size(), 1u);
    EXPECT_EQ(cat.Rows[0].getInt("item_id"), 1);
    EXPECT_EQ(cat.Rows[0].getText("mean"), "猫");
    EXPECT_EQ(words(DictionaryQueries::byWord(db, "Cat")), std::set<std::string>{"Cat"});
    EXPECT_TRUE(DictionaryQueries::byWord(db, "CAT").Rows.empty());
    // Quotes in a word are part of the word to look up and not of the SQL, so this matches no row.
    EXPECT_TRUE(DictionaryQueries::byWord(db, "x' OR '1'='1").Rows.empty());

    auto prefix = DictionaryQueries::byPrefix(db, "CAT");
    EXPECT_EQ(prefix.Columns, (std::vector<std::string>{"word", "mean"}));
    // "concat" stays out because its "cat" is not at the start.
    EXPECT_EQ(words(prefix), (std::set<std::string>{"cat", "Cat", "catalog"}));

    auto dog = DictionaryQueries::byId(db, 4);
    ASSERT_EQ(dog.Rows.size(), 1u);
    EXPECT_EQ(dog.Rows[0].getText("word"), "dog");
    EXPECT_TRUE(DictionaryQueries::byId(db, 99).Rows.empty());
}

// "%" and "_" in a prefix are letters to match, not wildcards: "%" alone is not the whole dictionary.
TEST_F(SqliteDatabaseTest, PrefixLookupMatchesWildcardCharactersAsThemselves) {
    SqliteDatabase db("ejdict.sqlite3");
    struct Case {
        const char* prefix;
        std::set<std::string> found;
    };
    // As a wildcard, "a_" would also find "axb", "_" would find every word, and "c%t" would find
    // "cat" and "catalog". The backslash cases show that an escape character in the prefix is
    // matched literally too, at its end as well as inside.
    const Case cases[] = {
        {"%", {"%off"}},
        {"%O", {"%off"}},
        {"a_", {"a_b"}},
        {"_", {}},
        {"c%t", {}},
        {"back\\", {"back\\slash"}},
        {"back\\s", {"back\\slash"}},
    };
    for (const Case& c : cases) EXPECT_EQ(words(DictionaryQueries::byPrefix(db, c.prefix)), c.found) << c.prefix;
}

TEST_F(SqliteDatabaseTest, RowValuesKeepTheirKinds) {
    SqliteDatabase db("ejdict.sqlite3");
    // The parameter is spelled as int32_t so that it is passed as that kind of value.
    auto table = db.ExecuteQuery("SELECT i, r, t, b, n FROM kinds WHERE i = ?", {int32_t{-7}});
    ASSERT_EQ(table.Rows.size(), 1u);
    const DataRow& row = table.Rows[0];
    EXPECT_EQ(row.get("i"), DataValue(int32_t{-7}));
    EXPECT_EQ(row.get("r"), DataValue(2.5));
    EXPECT_EQ(row.get("t"), DataValue(std::string("あ")));
    // The blob starts with a zero byte, so its length must be taken from SQLite and not from a
    // terminator.
    EXPECT_EQ(row.get("b"), DataValue(std::vector<uint8_t>{0x00, 0xff, 0x10}));
    // NULL, an unknown column and a value of another kind give the same empty answer, so a caller
    // cannot tell the three apart from it.
    EXPECT_EQ(row.get("n"), std::nullopt);
    EXPECT_EQ(row.get("missing"), std::nullopt);
    EXPECT_EQ(row.getText("i"), std::nullopt);
}

}  // namespace
