/*
 * Decides whether a dictionary file can be used, cheapest test first. The length is compared with
 * what the file's own header says, which catches a copy cut short without opening a database. Only
 * then does SQLite open it read-only, check its pages and list the columns of its table. The first
 * test that fails writes the reason and ends the check.
 */
#include "dictionary/dictionary_file_check.h"

#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>

namespace fs = std::filesystem;
namespace {

constexpr char kMagic[] = "SQLite format 3";  // 16 bytes with its NUL

// Reads up to four bytes, highest first: 0x10 0x00 gives 4096.
std::uint32_t bigEndian(const unsigned char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

// The file's length against the page size and count its header gives.
bool lengthMatchesHeader(const fs::path& file, std::string& why) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec) {
        why = "cannot be read: " + ec.message();
        return false;
    }
    std::array<unsigned char, 100> header{};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) {
        why = "is " + std::to_string(size) + " bytes, shorter than an SQLite header";
        return false;
    }
    if (std::memcmp(header.data(), kMagic, sizeof kMagic) != 0) {
        why = "is not an SQLite file";
        return false;
    }
    std::uint32_t pageSize = bigEndian(&header[16], 2);
    // 65536 does not fit the two-byte field, so the format writes it as 1.
    if (pageSize == 1) pageSize = 65536;
    const std::uint32_t pages = bigEndian(&header[28], 4);
    // the count in the header holds only while its change counter matches
    const bool countValid = pages != 0 && bigEndian(&header[24], 4) == bigEndian(&header[92], 4);
    // A power of two has a single bit set, so v & (v - 1) is 0: 4096 passes, 4100 does not. The
    // lower bound also keeps a page size of 0 away from the remainder.
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0 || size % pageSize != 0) {
        why = "is " + std::to_string(size) + " bytes, not whole pages";
        return false;
    }
    // For example, 4096-byte pages and a count of 10 call for exactly 40960 bytes.
    if (countValid && size != static_cast<std::uintmax_t>(pageSize) * pages) {
        why = "is " + std::to_string(size) + " bytes where its header says " +
              std::to_string(static_cast<std::uintmax_t>(pageSize) * pages);
        return false;
    }
    return true;
}

bool pagesAndSchemaSound(const fs::path& file, std::string& why) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    // SQLite can hand out a handle even when opening fails, so it is owned before rc is looked at.
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, &sqlite3_close);
    if (rc != SQLITE_OK) {
        why = "cannot be opened";
        return false;
    }
    // Joins the first column of the rows, with a comma after each. On failure out holds SQLite's
    // message instead.
    auto firstColumn = [&](const char* sql, std::string& out) {
        sqlite3_stmt* stmt = nullptr;
        bool ok = sqlite3_prepare_v2(db.get(), sql, -1, &stmt, nullptr) == SQLITE_OK;
        out.clear();
        int step = SQLITE_ERROR;
        while (ok && (step = sqlite3_step(stmt)) == SQLITE_ROW) {
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            out += std::string(text ? text : "") + ",";
        }
        ok = ok && step == SQLITE_DONE;
        if (!ok) out = sqlite3_errmsg(db.get());
        sqlite3_finalize(stmt);
        return ok;
    };
    std::string answer;
    // One row reading "ok" means no damage was found; anything else is a list of problems, cut to
    // 200 characters for the log.
    if (!firstColumn("PRAGMA quick_check", answer) || answer != "ok,") {
        why = "fails the integrity check: " + answer.substr(0, 200);
        return false;
    }
    if (!firstColumn("SELECT name FROM pragma_table_info('items') ORDER BY cid", answer)) {
        why = "has no readable schema: " + answer;
        return false;
    }
    // With a comma on both sides a name matches only as a whole: ",word," is not found in
    // ",password,".
    const std::string columns = "," + answer;
    for (const char* column : {",item_id,", ",word,", ",mean,"}) {
        if (columns.find(column) == std::string::npos) {
            why = "has no table items(item_id, word, mean)";
            return false;
        }
    }
    return true;
}

}  // namespace

bool DictionaryFileCheck::whole(const fs::path& file, std::string& why) {
    return lengthMatchesHeader(file, why) && pagesAndSchemaSound(file, why);
}
