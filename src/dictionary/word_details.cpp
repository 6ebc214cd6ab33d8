/*
 * Reads words, meanings and IPA from the dictionary, and cuts a raw meaning down to a short line.
 * The database half asks hasPronunciations first, because a statement naming a table that does not
 * exist fails in SQLite. It catches SqliteError and logs it, so callers see a failure as false, an
 * empty string or a missing id. The text half is a chain: gloss shortens what firstMeaning
 * returns, and firstMeaning may call itself for the next sense.
 */
#include "dictionary/word_details.h"

#include <algorithm>
#include <string_view>

#include "dictionary/sqlite_error.h"
#include "engine/core/log.h"

namespace {

// 1,200 ids go out as statements of 500, 500 and 200.
constexpr size_t kBatch = 500;  // well under SQLite's limit of bound values

std::string trim(const std::string& s) {
    const char* space = " \t\r\n";
    size_t b = s.find_first_not_of(space);
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(space);
    return s.substr(b, e - b + 1);
}

}  // namespace

bool WordDetails::hasPronunciations(const SqliteDatabase& db) {
    try {
        DataTable t = db.ExecuteQuery("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?",
                                      {std::string(kPronunciationTable)});
        return !t.Rows.empty();
    } catch (const SqliteError& e) {
        engine::Log::warning(std::string("dictionary: cannot look for pronunciations: ") + e.what());
        return false;
    }
}

std::unordered_map<int32_t, WordDetail> WordDetails::byIds(const SqliteDatabase& db, const std::vector<int32_t>& ids) {
    std::unordered_map<int32_t, WordDetail> out;
    const bool ipa = hasPronunciations(db);
    // The LEFT JOIN keeps items whose word has no pronunciation; a plain join would drop them from
    // the result.
    const std::string select = ipa ? "SELECT i.item_id, i.word, i.mean, p.ipa FROM items i LEFT JOIN pronunciations p "
                                     "ON p.word = i.word WHERE i.item_id IN ("
                                   : "SELECT item_id, word, mean FROM items WHERE item_id IN (";
    for (size_t from = 0; from < ids.size(); from += kBatch) {
        const size_t n = std::min(kBatch, ids.size() - from);
        std::string sql = select;
        std::vector<DataValue> params;
        params.reserve(n);
        for (size_t k = 0; k < n; ++k) {
            sql += k ? ",?" : "?";
            params.emplace_back(ids[from + k]);
        }
        sql += ")";
        try {
            for (const DataRow& row : db.ExecuteQuery(sql, params).Rows) {
                auto id = row.getInt("item_id");
                // A word with several pronunciations joins to several rows, and an id repeated in
                // two batches comes back twice: the first row read is kept.
                if (!id || out.count(*id)) continue;
                out[*id] = WordDetail{row.getText("word").value_or(""), row.getText("mean").value_or(""),
                                      row.getText("ipa").value_or("")};
            }
        } catch (const SqliteError& e) {
            // The loop goes on after a failed batch, so ids of the other batches still get their
            // details.
            engine::Log::error(std::string("dictionary: word details not read: ") + e.what());
        }
    }
    return out;
}

std::string WordDetails::ipaOf(const SqliteDatabase& db, const std::string& word) {
    if (!hasPronunciations(db)) return {};
    try {
        DataTable t = db.ExecuteQuery("SELECT ipa FROM pronunciations WHERE word = ?", {word});
        if (!t.Rows.empty()) return t.Rows.front().getText("ipa").value_or("");
    } catch (const SqliteError& e) {
        engine::Log::warning(std::string("dictionary: pronunciation of \"") + word + "\" not read: " + e.what());
    }
    return {};
}

namespace {

// "goの過去形", "catの複数形", "bigの比較級": a note that a word is a form of another
bool isFormNote(std::string_view text) {
    // Everything before the first "の" must be ASCII: "goの過去形" passes, "彼の過去形" does not.
    const size_t of = text.find("の");
    if (of == 0 || of == std::string_view::npos) return false;
    for (char c : text.substr(0, of))
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    const std::string_view note = text.substr(of);
    for (const char* kind : {"複数形", "過去形", "過去分詞", "現在分詞", "人称", "比較級", "最上級"})
        if (note.find(kind) != std::string_view::npos) return true;
    return false;
}

std::string withoutMarks(std::string first) {
    // word-class and countability marks (〈名〉, 〈C〉) are for the full entry, not the one-line gist
    const std::string open = "〈", close = "〉";
    for (size_t at = first.find(open); at != std::string::npos; at = first.find(open, at)) {
        size_t end = first.find(close, at);
        // The length counts bytes, so 9 is three kanji or kana in UTF-8. A longer or unclosed
        // bracket stays in the text, and stepping past its opening keeps the loop from finding it
        // again for ever.
        if (end == std::string::npos || end - at - open.size() > 9) {
            at += open.size();
            continue;
        }
        first.erase(at, end + close.size() - at);
    }
    return first;
}

}  // namespace

std::string WordDetails::firstMeaning(const std::string& mean) {
    // npos is the largest size_t, so min picks whichever break exists and comes first; with
    // neither, substr takes the whole text.
    const size_t end = std::min(mean.find('/'), mean.find_first_of("\r\n"));
    std::string first = trim(withoutMarks(mean.substr(0, end)));
    // a form's note alone teaches nothing: the base word's first sense follows it ("goの過去形：行く")
    if (isFormNote(first) && end != std::string::npos && mean[end] == '/') {
        // "goの過去形/行く/進む" recurses on "行く/進む" and gives "goの過去形：行く". The rest is shorter each time,
        // so this ends. A base that is itself a form note is not added.
        const std::string base = firstMeaning(mean.substr(end + 1));
        if (!base.empty() && !isFormNote(base)) first += "：" + base;
    }
    return first;
}

std::string WordDetails::gloss(const std::string& mean) {
    std::string first = firstMeaning(mean);
    // Each cut works on what the last one left, so the earliest separator wins whatever the list
    // order. "：" is not among them, so a form note keeps its base sense.
    for (const char* sep : {"、", ",", ";", "；"}) first = first.substr(0, first.find(sep));
    return trim(first);
}
