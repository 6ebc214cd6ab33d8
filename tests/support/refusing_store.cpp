/*
 * Opens the store file on a connection of its own, adds or drops one trigger, and closes it. The
 * trigger is kept in the file's schema, so it binds other connections too.
 */
#include "support/refusing_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace test_support {

void refuseStoreWrites(const std::filesystem::path& storeFile, bool refuse) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(storeFile.c_str(), &db), SQLITE_OK);
    // Needs the prefs table to exist, and calls that alternate: a second refusal in a row fails
    // because the trigger's name is taken.
    const char* sql = refuse ? "CREATE TRIGGER refuse_writes BEFORE INSERT ON prefs "
                               "BEGIN SELECT RAISE(ABORT, 'disk full'); END"
                             : "DROP TRIGGER refuse_writes";
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

}  // namespace test_support
