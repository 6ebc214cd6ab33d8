/*
 * Joins the words made in the stage into one text for a popup. lines walks the recorded ids, looks
 * each up in the dictionary and lets firstSense cut the meaning short. Dictionary trouble is
 * logged and costs only the meaning, so the recorded words still show.
 */
#include "screens/stage_popups/stage_words.h"

#include <optional>

#include "dictionary/dictionary_queries.h"
#include "dictionary/sqlite_database.h"
#include "engine/core/log.h"
#include "state/data_base.h"
#include "state/texts.h"

namespace stage_words {

// "<名>猫/ネコ" is cut to "<名>猫" and loses its label, leaving "猫".
std::string firstSense(const std::string& mean) {
    std::string sense = mean.substr(0, mean.find('/'));
    // labels such as <名> and 〈U〉 go; the sense itself stays
    for (const auto& [open, close] : {std::pair<std::string, std::string>{"<", ">"}, {"〈", "〉"}, {"《", "》"}}) {
        for (std::size_t at = sense.find(open); at != std::string::npos; at = sense.find(open)) {
            const std::size_t end = sense.find(close, at);
            // A label that never closes has no end to erase to, so it stays in the text.
            if (end == std::string::npos) break;
            sense.erase(at, end + close.size() - at);
        }
    }
    const auto first = sense.find_first_not_of(" \r\n\t");
    if (first == std::string::npos) return {};
    const auto last = sense.find_last_not_of(" \r\n\t");
    return sense.substr(first, last - first + 1);
}

std::string lines(std::size_t most, const std::string& separator) {
    const auto& ids = DataBase::WordIDAddList;
    const auto& words = DataBase::WordStrAddList;
    if (ids.empty()) return texts::get(TextId::NoWordsMade);
    // One connection serves all lookups; it stays empty when opening fails, and the loop then adds
    // no meanings.
    std::optional<SqliteDatabase> db;
    try {
        db.emplace(DictionaryQueries::kFileName);
    } catch (const std::exception& e) {
        engine::Log::warning(std::string("result popup: the dictionary cannot be read (") + e.what() + ")");
    }
    std::string out;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // With most = 4 and six ids, the fifth pass adds "…" and ends; four ids give no "…".
        if (i == most) {
            out += separator + "…";
            break;
        }
        // The two lists are matched by index; an id without a word starts empty and takes the
        // dictionary's spelling below.
        std::string line = i < words.size() ? words[i] : std::string();
        if (db) {
            try {
                const DataTable rows = DictionaryQueries::byId(*db, ids[i]);
                if (!rows.Rows.empty()) {
                    const DataRow& row = rows.Rows.front();
                    if (line.empty()) line = row.getText("word").value_or("");
                    const std::string sense = firstSense(row.getText("mean").value_or(""));
                    if (!sense.empty()) line += "  " + sense;
                }
            } catch (const std::exception& e) {
                engine::Log::warning(std::string("result popup: a word's meaning cannot be read (") + e.what() + ")");
            }
        }
        if (!out.empty()) out += separator;
        out += line;
    }
    return out;
}

}  // namespace stage_words
