/*
 * Builds an SQLite file beside the target path and renames it into place once every step has
 * succeeded. DictionaryWriter::write opens a Connection on the ".part" file, creates the table,
 * fills it through insertRows inside one transaction, then adds the indexes. Connection turns
 * SQLite error codes into exceptions, and write deletes the partial file before passing them on.
 * The Connection lives inside the try block, so the database is closed before the file is renamed
 * or removed.
 */
#include "ejdict/dictionary_writer.h"

#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <system_error>

namespace ejdict {

namespace {

class Connection {
public:
    explicit Connection(const std::filesystem::path& path) {
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) {
            std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
            // SQLite can hand back a handle even when opening fails, and the destructor does not
            // run for an object whose constructor threw. The message belongs to the handle, so it
            // is copied first.
            sqlite3_close(db_);
            throw std::runtime_error("cannot create " + path.string() + ": " + message);
        }
    }
    ~Connection() { sqlite3_close(db_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void exec(const char* sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            std::string message = error ? error : sqlite3_errmsg(db_);
            // The error text is allocated by SQLite: it is copied into message, then freed here
            // because the throw leaves the function.
            sqlite3_free(error);
            throw std::runtime_error(std::string("SQLite: ") + message + " in: " + sql);
        }
    }
    void check(int rc, const char* what) {
        if (rc != SQLITE_OK && rc != SQLITE_DONE) throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db_));
    }
    sqlite3* get() { return db_; }

private:
    sqlite3* db_ = nullptr;
};

void insertRows(Connection& db, const std::vector<DictionaryRow>& rows) {
    sqlite3_stmt* insert = nullptr;
    db.check(sqlite3_prepare_v2(db.get(), "INSERT INTO items (item_id, word, mean) VALUES (?, ?, ?)", -1, &insert,
                                nullptr),
             "prepare insert");
    try {
        for (const auto& row : rows) {
            sqlite3_bind_int(insert, 1, row.itemId);
            // SQLITE_STATIC makes SQLite keep the pointer instead of copying the text. That holds
            // because rows outlives the statement and is not changed during the loop.
            sqlite3_bind_text(insert, 2, row.word.data(), static_cast<int>(row.word.size()), SQLITE_STATIC);
            sqlite3_bind_text(insert, 3, row.mean.data(), static_cast<int>(row.mean.size()), SQLITE_STATIC);
            db.check(sqlite3_step(insert), "insert row");
            // A stepped statement must be reset before new values can be bound to it for the next
            // row.
            sqlite3_reset(insert);
        }
    } catch (...) {
        sqlite3_finalize(insert);
        throw;
    }
    sqlite3_finalize(insert);
}

}  // namespace

void DictionaryWriter::write(const std::filesystem::path& path, const std::vector<DictionaryRow>& rows) {
    std::filesystem::path temporary = path;
    temporary += ".part";
    std::error_code ignored;
    // A leftover from an interrupted run would already contain the items table and make CREATE
    // TABLE fail. A missing file is not an error here.
    std::filesystem::remove(temporary, ignored);
    try {
        Connection db(temporary);
        // Without a journal there is nothing to roll back to, so the catch block deletes the whole
        // file instead of undoing the transaction.
        db.exec("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;");
        // The rows are stored in word order (their rowids follow the list) while
        // item_id follows the spelling: a prefix lookup then reads neighbouring
        // rows, not rows scattered over the whole file by their ids.
        db.exec("CREATE TABLE items (item_id INTEGER NOT NULL UNIQUE, word TEXT NOT NULL, mean TEXT NOT NULL)");
        db.exec("BEGIN");
        insertRows(db, rows);
        db.exec("COMMIT");
        // Indexes are created after the rows, so each is built in one pass rather than updated on
        // every insert.
        db.exec("CREATE INDEX items_word ON items (word)");
        db.exec("CREATE INDEX items_word_nocase ON items (word COLLATE NOCASE)");
    } catch (...) {
        std::filesystem::remove(temporary, ignored);
        throw;
    }
    std::filesystem::rename(temporary, path);
}

}  // namespace ejdict
