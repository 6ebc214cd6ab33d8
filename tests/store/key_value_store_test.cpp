/*
 * Checks the key-value store that keeps ints and texts in memory and writes them to an SQLite file
 * when flushed. The tests follow a change from pending to durable, by flush or by the background
 * writer, and open a second store on the same file to see what is on disk. Failures are made on
 * purpose: SQL triggers refuse inserts, a child process is killed, and files or rows are damaged.
 * Through all of them the store should lose no more than it must and keep what it cannot read. The
 * last test covers Prefs, which holds one such store for the program.
 */
#include "engine/store/key_value_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "support/test_folder.h"

namespace fs = std::filesystem;
using engine::KeyValueStore;
using engine::Log;

namespace {

class KeyValueStoreTest : public ::testing::Test {
protected:
    fs::path dir;
    fs::path file;

    void SetUp() override {
        Log::setEcho(false);
        Log::clear();
        dir = test_support::ownFolder("kv_store");
        // A file from an earlier run would count as an existing store, so each test starts in an
        // empty folder.
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "prefs.sqlite3";
    }

    // Binary mode keeps the bytes as they are, which the comparisons with damaged files need.
    static std::string readAll(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void writeAll(const fs::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    // Runs SQL on the store file through a connection of its own.
    static void sql(const fs::path& p, const char* text) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, text, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        // The message stays null when the SQL succeeds, and sqlite3_free accepts null, so no check
        // is needed.
        sqlite3_free(error);
        sqlite3_close(db);
    }
    // "key=value;" for each row of the side table of rows set aside.
    static std::string sideTable(const fs::path& p) {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
        sqlite3_stmt* stmt = nullptr;
        std::string out;
        // quote() writes text in quotes, a blob as X'..' and null as NULL, so the kind of the kept
        // value stays visible. If the table does not exist, prepare fails and the result is an
        // empty string.
        if (sqlite3_prepare_v2(db, "SELECT key || '=' || quote(coalesce(int_value, text_value)) FROM prefs_set_aside",
                               -1, &stmt, nullptr) == SQLITE_OK)
            while (sqlite3_step(stmt) == SQLITE_ROW)
                out += reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)) + std::string(";");
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return out;
    }
};

TEST_F(KeyValueStoreTest, WritesSurviveAReopenOnlyAfterFlush) {
    {
        // This store is closed without a flush, and the next scope shows that closing alone does
        // not write its changes.
        KeyValueStore store(file);
        store.setInt("SAVE_OPEN_LEVEL", 7);
        store.setString("CREATE_WORD", "{\"WordList\":[]}");
        EXPECT_EQ(store.getInt("SAVE_OPEN_LEVEL"), 7);  // reads see pending writes
        EXPECT_TRUE(store.hasPendingChanges());
    }
    {
        KeyValueStore store(file);
        EXPECT_FALSE(store.hasKey("SAVE_OPEN_LEVEL"));
        store.setInt("SAVE_OPEN_LEVEL", 7);
        store.setString("CREATE_WORD", "猫 {\"WordList\":[]}");
        // The key is flushed once and then deleted, so the second flush has to remove a row that
        // is already in the file.
        store.setInt("gone", 1);
        ASSERT_TRUE(store.flush());
        store.deleteKey("gone");
        ASSERT_TRUE(store.flush());
        EXPECT_FALSE(store.hasPendingChanges());
    }
    KeyValueStore store(file);
    EXPECT_EQ(store.getInt("SAVE_OPEN_LEVEL"), 7);
    EXPECT_EQ(store.getString("CREATE_WORD"), "猫 {\"WordList\":[]}");
    EXPECT_FALSE(store.hasKey("gone"));
}

TEST_F(KeyValueStoreTest, AKeyHoldsOneKind) {
    KeyValueStore store(file);
    store.setInt("n", 3);
    store.setString("s", "12");
    // The kinds are not converted into each other: asking for the wrong one gives the default,
    // even for the text 12 read as an int.
    EXPECT_EQ(store.getString("n", "dflt"), "dflt");
    EXPECT_EQ(store.getInt("s", -1), -1);
    EXPECT_EQ(store.kindOf("n"), KeyValueStore::Kind::Int);
    EXPECT_EQ(store.kindOf("missing"), std::nullopt);

    store.setString("n", "now text");  // a new write replaces the kind
    ASSERT_TRUE(store.flush());
    // The first store is still open, so this one reads the file and shows the flushed change of
    // kind.
    KeyValueStore reopened(file);
    EXPECT_EQ(reopened.getInt("n", -1), -1);
    EXPECT_EQ(reopened.getString("n"), "now text");
    EXPECT_EQ(reopened.getString("s"), "12");
}

TEST_F(KeyValueStoreTest, DeleteAllThenWritesKeepsOnlyTheNewKeys) {
    {
        KeyValueStore store(file);
        store.setInt("old", 1);
        ASSERT_TRUE(store.flush());
        // old is already on disk, so this deletion must reach the file in the same flush as new,
        // and before it; the other way round would erase new as well.
        store.deleteAll();
        EXPECT_FALSE(store.hasKey("old"));
        store.setInt("new", 2);
        ASSERT_TRUE(store.flush());
    }
    KeyValueStore store(file);
    EXPECT_FALSE(store.hasKey("old"));
    EXPECT_EQ(store.getInt("new"), 2);
}

// A process killed right after flush keeps all it flushed and nothing it did not.
TEST_F(KeyValueStoreTest, KillAfterFlushKeepsTheFlushedWrites) {
    // The child does the writing and dies, and the parent opens the file only after waitpid has
    // returned.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        KeyValueStore store(file);
        store.setInt("a", 1);
        store.setString("b", "two");
        bool flushed = store.flush();
        // Set after the flush, so it is still pending when the process dies and must not be found
        // later.
        store.setInt("c", 3);
        // A failed flush ends the child normally, which the parent can tell from the expected
        // signal. _exit skips the exit handlers that the child inherited from the test program.
        if (!flushed) _exit(1);
        // SIGKILL cannot be caught, so the store's destructor never runs and nothing gets a last
        // chance to be written.
        kill(getpid(), SIGKILL);
        _exit(2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child failed to flush";

    KeyValueStore store(file);
    EXPECT_EQ(store.getInt("a"), 1);
    EXPECT_EQ(store.getString("b"), "two");
    EXPECT_FALSE(store.hasKey("c"));
}

// A flush that fails part-way writes none of its changes and keeps them for a retry.
TEST_F(KeyValueStoreTest, AFailedFlushWritesNothingAndRetries) {
    {
        KeyValueStore store(file);
        store.setInt("kept", 1);
        ASSERT_TRUE(store.flush());
    }
    // The trigger refuses the key m alone, so the flush breaks after some rows have gone in and
    // before others.
    sql(file, "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'm' "
              "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    KeyValueStore store(file);
    store.setInt("kept", 2);
    store.setInt("a", 1);
    store.setInt("m", 1);  // written after "a" and "kept" within the flush
    store.setInt("z", 1);
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(Log::contains("flush failed"));
    EXPECT_EQ(store.getInt("a"), 1);
    EXPECT_TRUE(store.hasPendingChanges());
    {
        // A second store sees only what was committed. kept is still 1 although its new value came
        // before m, so the flush is all or nothing.
        KeyValueStore onDisk(file);
        EXPECT_EQ(onDisk.getInt("kept"), 1);
        EXPECT_FALSE(onDisk.hasKey("a"));
        EXPECT_FALSE(onDisk.hasKey("z"));
    }
    sql(file, "DROP TRIGGER refuse");
    // Nothing was set again in between: the changes were still pending in the store and go out
    // now.
    EXPECT_TRUE(store.flush());
    KeyValueStore onDisk(file);
    EXPECT_EQ(onDisk.getInt("kept"), 2);
    EXPECT_EQ(onDisk.getInt("m"), 1);
}

// ---- writes off the frame ----

// The same behaviour whether the writer is a thread or runs inline (a page without threads).
class BackgroundFlushTest : public KeyValueStoreTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        KeyValueStoreTest::SetUp();
        // Must be set before the test creates its store, so the base SetUp makes the folder only
        // and opens none.
        KeyValueStore::setWriterThread(GetParam());
    }
    // The choice is static and would carry over to later tests, so the thread is turned back on.
    void TearDown() override { KeyValueStore::setWriterThread(true); }
};

TEST_P(BackgroundFlushTest, ChangesAreDurableOnceTheWriterReportsAndATextIsMadeOnce) {
    // Declared outside the scope of the store because the text function holds a reference to it
    // and may still run while the store closes.
    int made = 0;
    {
        KeyValueStore store(file);
        store.setInt("a", 1);
        // The function makes the text when it is first needed. The number in the text shows how
        // often it ran: a second run would give 2 words.
        store.setStringLater("book", [&made] { return std::to_string(++made) + " words"; });
        store.flushInBackground();
        EXPECT_EQ(store.getInt("a"), 1) << "reads go on from memory while the writer writes";
        EXPECT_EQ(store.getString("book"), "1 words");
        EXPECT_TRUE(store.waitForWriter());
        EXPECT_TRUE(store.flushInBackgroundDone());
        EXPECT_FALSE(store.hasPendingChanges());
        EXPECT_EQ(store.commitCount(), 1u);
        EXPECT_EQ(store.getString("book"), "1 words");
        // This write is not waited for by hand. Finding b in the file afterwards shows that the
        // destructor let the writer finish.
        store.setInt("b", 2);
        store.flushInBackground();
    }  // closing waits for the writer
    EXPECT_EQ(made, 1);
    KeyValueStore onDisk(file);
    EXPECT_EQ(onDisk.getInt("a"), 1);
    EXPECT_EQ(onDisk.getString("book"), "1 words");
    EXPECT_EQ(onDisk.getInt("b"), 2);
}

// A refused background write loses nothing: its changes come back under what changed meanwhile.
TEST_P(BackgroundFlushTest, AFailedWriteKeepsItsChangesUnderNewerOnesForTheNextFlush) {
    {
        KeyValueStore store(file);
        store.setInt("kept", 1);
        ASSERT_TRUE(store.flush());
    }
    // Without a WHEN clause the trigger refuses each insert, whatever its key.
    sql(file, "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'refused'); END");
    KeyValueStore store(file);
    store.setInt("kept", 2);
    store.setInt("old", 1);
    store.flushInBackground();
    // The write under way still carries 1 for this key. When it fails, its changes return to the
    // pending ones, and here the newer 5 must not be replaced by that 1.
    store.setInt("old", 5);  // changed while the write is under way
    EXPECT_FALSE(store.waitForWriter());
    EXPECT_FALSE(store.lastBackgroundFlushOk());
    EXPECT_TRUE(Log::contains("flush failed"));
    EXPECT_TRUE(store.hasPendingChanges());
    EXPECT_EQ(store.getInt("old"), 5);
    {
        KeyValueStore onDisk(file);
        EXPECT_EQ(onDisk.getInt("kept"), 1) << "nothing of the refused write";
        EXPECT_FALSE(onDisk.hasKey("old"));
    }
    sql(file, "DROP TRIGGER refuse");
    EXPECT_TRUE(store.flush());
    KeyValueStore onDisk(file);
    // kept was not changed again, so its 2 comes from the failed write and goes out with this
    // flush.
    EXPECT_EQ(onDisk.getInt("kept"), 2);
    EXPECT_EQ(onDisk.getInt("old"), 5) << "the newer value wins";
}

INSTANTIATE_TEST_SUITE_P(Writer, BackgroundFlushTest, ::testing::Values(true, false),
                         [](const auto& writer) { return writer.param ? "Thread" : "Inline"; });

// make writes a file that the store cannot use; name labels the case in the test output.
struct UnreadableCase {
    const char* name;
    void (*make)(const fs::path& file);
};
void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.name; }

void notADatabase(const fs::path& file) { std::ofstream(file, std::ios::binary) << "this is not a database\n"; }

// This is a valid SQLite database without the table the store expects, so it opens but cannot be
// used.
void foreignSchema(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE other(x); INSERT INTO other VALUES(1)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

class UnreadableStoreTest : public KeyValueStoreTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableStoreTest, IsMovedAsideKeptAndReplacedByAnEmptyStore) {
    GetParam().make(file);
    // Read before the store opens the file, since opening moves it away and puts an empty one in
    // its place.
    std::string original = readAll(file);
    Log::clear();

    {
        KeyValueStore store(file);
        ASSERT_TRUE(store.movedAside());
        fs::path aside = *store.movedAside();
        EXPECT_EQ(aside.parent_path(), dir);
        // rfind with position 0 can match only at the start, so 0 means that the name begins with
        // this text.
        EXPECT_EQ(aside.filename().string().rfind("prefs.sqlite3.unreadable-", 0), 0u) << aside;
        EXPECT_EQ(readAll(aside), original);
        EXPECT_TRUE(Log::contains(file.string()));
        EXPECT_TRUE(Log::contains(aside.string()));
        EXPECT_FALSE(store.hasKey("key1"));
        store.setInt("fresh", 1);
        ASSERT_TRUE(store.flush());
    }
    // The replacement is a normal store, so opening it again moves nothing.
    KeyValueStore reopened(file);
    EXPECT_FALSE(reopened.movedAside());
    EXPECT_EQ(reopened.getInt("fresh"), 1);
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableStoreTest,
                         ::testing::Values(UnreadableCase{"NotADatabase", notADatabase},
                                           UnreadableCase{"ForeignSchema", foreignSchema}),
                         [](const auto& instance) { return std::string(instance.param.name); });

// One row that holds no value of its kind costs that row alone: every other
// row is read, the bad one is kept raw in the side table, and a new write of
// its key does not overwrite what it held.
TEST_F(KeyValueStoreTest, ABadRowIsSetAsideAndEveryOtherRowIsKept) {
    struct Case {
        const char* name;
        const char* row;        // kind, int_value, text_value of the bad row
        const char* keptValue;  // what the side table holds, as SQLite's quote() writes it
    };
    // 2147483648 is one above the largest int32 and -2147483649 one below the smallest. Neither is
    // cut to fit; like the rows of a wrong type, they are kept as they were.
    const Case cases[] = {
        {"IntAboveInt32", "0, 2147483648, NULL", "2147483648"},
        {"IntBelowInt32", "0, -2147483649, NULL", "-2147483649"},
        {"TextUnderTheIntKind", "0, 'seven', NULL", "'seven'"},
        {"RealUnderTheIntKind", "0, 2.5, NULL", "2.5"},
        {"IntUnderTheTextKind", "1, 5, NULL", "5"},
        {"NullText", "1, NULL, NULL", "NULL"},
        {"BlobText", "1, NULL, x'00ff'", "X'00FF'"},
        {"UnknownKind", "2, 3, NULL", "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is emptied for each case, so the side table holds the row of this case alone.
        fs::remove_all(dir);
        fs::create_directories(dir);
        Log::clear();
        {
            KeyValueStore store(file);
            store.setInt("SAVE_OPEN_LEVEL", 9);
            store.setString("CREATE_WORD", "{\"WordList\":[]}");
            ASSERT_TRUE(store.flush());
        }
        // the CHECK on the kind is turned off so that an unknown kind can be written too
        std::string write =
            std::string("PRAGMA ignore_check_constraints=1; INSERT INTO prefs VALUES('SAVE_STAR_LEVEL', ") + c.row + ")";
        // The bad row goes in through a separate connection, because the store itself writes only
        // rows that match their kind.
        sql(file, write.c_str());
        {
            KeyValueStore store(file);
            EXPECT_FALSE(store.movedAside());
            EXPECT_EQ(store.getInt("SAVE_OPEN_LEVEL"), 9);
            EXPECT_EQ(store.getString("CREATE_WORD"), "{\"WordList\":[]}");
            EXPECT_FALSE(store.hasKey("SAVE_STAR_LEVEL"));
            EXPECT_EQ(store.setAsideKeys(), std::vector<std::string>{"SAVE_STAR_LEVEL"});
            EXPECT_TRUE(Log::contains("SAVE_STAR_LEVEL"));
            EXPECT_TRUE(Log::contains("prefs_set_aside"));
            // The key is free again after its row was set aside. Writing it must leave the old
            // value in the side table, which the last check reads.
            store.setString("SAVE_STAR_LEVEL", std::string(50, '0'));
            ASSERT_TRUE(store.flush());
        }
        KeyValueStore store(file);
        // The bad row was moved at the opening before, so this opening finds nothing to set aside,
        // although the side table still holds it.
        EXPECT_TRUE(store.setAsideKeys().empty());
        EXPECT_EQ(store.getString("SAVE_STAR_LEVEL"), std::string(50, '0'));
        EXPECT_EQ(sideTable(file), std::string("SAVE_STAR_LEVEL=") + c.keptValue + ";");
    }
}

// A damaged page costs the rows on it, not the store: the file is moved aside
// whole, and every row that still reads back is carried into the new store.
TEST_F(KeyValueStoreTest, ADamagedFileGivesUpOnlyTheRowsOnItsDamagedPages) {
    constexpr int kRows = 400;
    // Each value carries its own number, so a recovered row that got the text of another would
    // show. The 40 extra characters spread the rows over many pages.
    const auto valueOf = [](int i) { return "value " + std::to_string(i) + std::string(40, 'x'); };
    for (int page : {3, 5, 9}) {  // the key index's root, a leaf of the table, a leaf of the index
        SCOPED_TRACE("page " + std::to_string(page));
        fs::remove_all(dir);
        fs::create_directories(dir);
        {
            KeyValueStore store(file);
            for (int i = 0; i < kRows; ++i) store.setString("key" + std::to_string(i), valueOf(i));
            store.setInt("SAVE_OPEN_LEVEL", 12);
            ASSERT_TRUE(store.flush());
        }
        {
            // Opening for both reading and writing keeps the file's length and its other pages;
            // output alone would empty it.
            std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
            // SQLite counts pages from 1, so with pages of 4096 bytes page 3 starts at byte 8192.
            f.seekp((page - 1) * 4096);  // one whole page of noise
            for (int i = 0; i < 4096; ++i) f.put(static_cast<char>(i * 37 + 11));
        }
        const std::string damaged = readAll(file);
        Log::clear();
        int recovered = 0;
        {
            KeyValueStore store(file);
            ASSERT_TRUE(store.movedAside());
            EXPECT_EQ(readAll(*store.movedAside()), damaged);
            for (int i = 0; i < kRows; ++i) {
                const std::string key = "key" + std::to_string(i);
                // A key may be missing, since its row can have been on the damaged page. One that
                // is present must have its exact value.
                if (!store.hasKey(key)) continue;
                ++recovered;
                EXPECT_EQ(store.getString(key), valueOf(i)) << key;
            }
            EXPECT_FALSE(store.hasPendingChanges()) << "what was recovered is written at once";
        }
        // With 400 rows at least 300 must come back.
        EXPECT_GE(recovered, kRows * 3 / 4) << "one page of noise holds far fewer rows than a quarter";
        EXPECT_TRUE(Log::contains("recovered"));
        KeyValueStore reopened(file);
        EXPECT_FALSE(reopened.movedAside());
        // The level key may have been lost as well, so hasKey adds 1 to the expected number only
        // if it survived.
        EXPECT_EQ(reopened.keys().size(), static_cast<size_t>(recovered) + reopened.hasKey("SAVE_OPEN_LEVEL"));
    }
}

TEST_F(KeyValueStoreTest, ASecondUnreadableFileDoesNotOverwriteTheFirstBackup) {
    notADatabase(file);
    // The temporary store lives for this one statement: it moves the first bad file aside, leaves
    // a good one in its place and closes, so the next line can spoil the same path again.
    fs::path first = *KeyValueStore(file).movedAside();
    writeAll(file, "second bad file");
    KeyValueStore store(file);
    ASSERT_TRUE(store.movedAside());
    EXPECT_NE(*store.movedAside(), first);
    EXPECT_EQ(readAll(first), "this is not a database\n");
    EXPECT_EQ(readAll(*store.movedAside()), "second bad file");
}

TEST_F(KeyValueStoreTest, WithoutAUsableFolderItKeepsValuesInMemoryAndFailsToFlush) {
    // A plain file stands where the folder should be, so no database can be created below it.
    writeAll(dir / "not-a-folder", "");
    KeyValueStore store(dir / "not-a-folder" / "prefs.sqlite3");
    EXPECT_TRUE(store.inMemoryOnly());
    store.setInt("a", 1);
    EXPECT_EQ(store.getInt("a"), 1);
    // The values are usable but will not last, and the failed flush tells the caller so.
    EXPECT_FALSE(store.flush());
}

TEST_F(KeyValueStoreTest, PrefsCloseFlushesAndResetDrops) {
    engine::Prefs::open(file).setInt("closed", 1);
    engine::Prefs::close();
    // Opened on the same file, so the value of closed is already there when reset throws dropped
    // away.
    engine::Prefs::open(file).setInt("dropped", 1);
    engine::Prefs::reset();
    KeyValueStore& store = engine::Prefs::open(file);
    EXPECT_EQ(store.getInt("closed"), 1);
    EXPECT_FALSE(store.hasKey("dropped"));
    // Prefs keeps its store for the whole program, so it is released here and later tests do not
    // find this file open.
    engine::Prefs::reset();
}

}  // namespace
