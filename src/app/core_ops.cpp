/*
 * Answers the basic script commands: advancing time, dumping the preference store and the global
 * state, listing browser addresses and looking words up in the dictionary. Handlers return JSON
 * and report bad input by throwing ScriptError. Addresses pass through one list shared by the
 * opener and the browser command, so that command answers an empty list unless recordBrowserOpens
 * was called first.
 */
#include "app/core_ops.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/data_base_json.h"
#include "dictionary/dictionary_queries.h"
#include "engine/core/engine.h"
#include "engine/platform/system_browser.h"
#include "engine/store/prefs.h"

namespace {

// A step is bounded so a typo cannot hang a script for hours of game time.
constexpr int kMaxFramesPerStep = 60 * 60 * 10;

// When both keys are given, "frames" wins and "seconds" is ignored.
Json stepOp(const Json& command, engine::Engine& engine) {
    int frames = 0;
    if (command.contains("frames")) {
        frames = scriptInt(command, "frames");
    } else if (command.contains("seconds")) {
        const double seconds = scriptNumber(command, "seconds");
        // The negated form also turns away NaN, which would slip past a plain test for less than
        // zero.
        if (!(seconds >= 0)) throw ScriptError("\"seconds\" must not be negative");
        // Rounds up, so a step covers at least the time asked for: 0.51 seconds is 30.6, so 31
        // frames. The tiny subtraction absorbs floating-point noise: a product a hair above 33
        // gives 33 frames, not 34.
        frames = static_cast<int>(std::ceil(seconds * 60.0 - 1e-9));
    } else {
        throw ScriptError("step needs \"frames\" or \"seconds\"");
    }
    // The limit works out to 36000 frames, ten minutes at 60 frames a second; 0 and the limit
    // itself are allowed.
    if (frames < 0 || frames > kMaxFramesPerStep)
        throw ScriptError("frames must be between 0 and " + std::to_string(kMaxFramesPerStep));
    engine.stepFrames(frames);
    return Json{{"frame", engine.time().frameCount()}, {"time", engine.time().time()}};
}

Json prefsOp() {
    Json values = Json::object();
    auto& store = engine::Prefs::store();
    for (const auto& key : store.keys()) {
        if (store.kindOf(key) == engine::KeyValueStore::Kind::Int)
            values[key] = store.getInt(key);
        else
            values[key] = store.getString(key);
    }
    return values;
}

// Goes by the table's columns, so a value missing from the row still gets its key, with null.
Json rowJson(const DataRow& row, const std::vector<std::string>& columns) {
    Json out = Json::object();
    for (const auto& column : columns) {
        auto value = row.get(column);
        if (!value) {
            out[column] = nullptr;
        } else if (auto* i = std::get_if<int32_t>(&*value)) {
            out[column] = *i;
        } else if (auto* d = std::get_if<double>(&*value)) {
            out[column] = *d;
        } else if (auto* s = std::get_if<std::string>(&*value)) {
            out[column] = *s;
        } else {
            out[column] = "<blob>";
        }
    }
    return out;
}

Json lookupOp(const Json& command) {
    SqliteDatabase db(DictionaryQueries::kFileName);
    DataTable table;
    // Only the first key present counts, in the order word, id, prefix.
    if (command.contains("word")) {
        table = DictionaryQueries::byWord(db, scriptString(command, "word"));
    } else if (command.contains("id")) {
        table = DictionaryQueries::byId(db, scriptInt(command, "id"));
    } else if (command.contains("prefix")) {
        table = DictionaryQueries::byPrefix(db, scriptString(command, "prefix"));
    } else {
        throw ScriptError("lookup needs \"word\", \"id\" or \"prefix\"");
    }
    Json rows = Json::array();
    for (const auto& row : table.Rows) rows.push_back(rowJson(row, table.Columns));
    return Json{{"rows", rows}};
}

std::vector<std::string>& openedAddresses() {
    // Created on first use and kept until the process ends, so addresses add up over the whole
    // run.
    static std::vector<std::string> opened;
    return opened;
}

}  // namespace

void recordBrowserOpens() {
    engine::SystemBrowser::setOpener([](const std::string& url) {
        openedAddresses().push_back(url);
        return true;
    });
}

void addCoreOps(ScriptRunner& runner, engine::Engine& engine) {
    runner.add("step", [&engine](const Json& c) { return stepOp(c, engine); });
    runner.add("prefs", [](const Json&) { return prefsOp(); });
    runner.add("db", [](const Json&) { return dataBaseJson(); });
    runner.add("browser", [](const Json&) { return Json{{"opened", openedAddresses()}}; });
    // Any standard exception, such as one from the database, leaves here as a ScriptError, the
    // kind the other ops throw.
    runner.add("lookup", [](const Json& c) {
        try {
            return lookupOp(c);
        } catch (const std::exception& e) {
            throw ScriptError(std::string("dictionary: ") + e.what());
        }
    });
}
