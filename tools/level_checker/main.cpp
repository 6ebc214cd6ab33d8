// level_checker: proves that every level can be cleared with common English
// words under the stage's own rules, and reports a winning line per level.
//
//   level_checker [--all | LEVEL...] [--resources DIR] [--dictionary FILE]
//                 [--scowl DIR] [--data-dir DIR] [--seeds N] [--jobs N] [--verbose]
//                 [--everyday-letters N]
//
// The dictionary is read through the game's own install step, which keeps a
// copy in a data folder. Without --data-dir that folder is made for the run
// alone (a unique name under the temp folder, readable by its owner only) and
// removed at the end: a fixed name there could hold anybody's planted copy.
//
// The first line shown per level keeps to everyday words of at most five
// letters (--everyday-letters changes that, to see how a beginner fares).
// Exit code 0 when every level checked is clearable (and every layout with
// "?" cells clearable for at least 95% of the draws); 1 otherwise; 2 when an
// input is missing.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "dictionary/dictionary_queries.h"
#include "dictionary/sqlite_database.h"
#include "dictionary/word_rule.h"
#include "engine/core/log.h"
#include "engine/platform/data_folders.h"
#include "engine/platform/resources.h"
#include "level_checker/candidate_words.h"
#include "level_checker/level_check.h"
#include "level_checker/level_solver.h"
#include "level_checker/word_judge.h"
#include "stage/ignore_words.h"
#include "state/data_base.h"
#include "state/stage_table.h"

namespace fs = std::filesystem;

namespace {

struct Arguments {
    std::vector<int> levels;
    fs::path resources = PELLUME_SOURCE_RESOURCES;
    fs::path dictionary = fs::path(PELLUME_GENERATED_RESOURCES) / DictionaryQueries::kFileName;
    fs::path scowl = "/usr/share/dict/scowl";
    std::optional<fs::path> dataDir;
    CheckOptions options;
    int jobs = 2;
};

// A folder of this run's own, gone when the run ends.
class RunFolder {
public:
    RunFolder() {
        std::string pattern = (fs::temp_directory_path() / "pellume-level-checker-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder from " + pattern);
        path_ = pattern;
    }
    ~RunFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

int usage(const std::string& why) {
    std::cerr << "level_checker: " << why
              << "\nusage: level_checker [--all | LEVEL...] [--resources DIR] [--dictionary FILE] [--scowl DIR]"
                 " [--data-dir DIR] [--seeds N] [--jobs N] [--verbose] [--everyday-letters N]\n";
    return 2;
}

bool parse(int argc, char** argv, Arguments& a, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        const char* v = nullptr;
        if (arg == "--all") continue;
        if (arg == "--verbose") a.options.verbose = true;
        else if (arg == "--resources" && (v = value())) a.resources = v;
        else if (arg == "--dictionary" && (v = value())) a.dictionary = v;
        else if (arg == "--scowl" && (v = value())) a.scowl = v;
        else if (arg == "--data-dir" && (v = value())) a.dataDir = v;
        else if (arg == "--seeds" && (v = value())) a.options.seeds = std::max(1, std::atoi(v));
        else if (arg == "--jobs" && (v = value())) a.jobs = std::max(1, std::atoi(v));
        else if (arg == "--everyday-letters" && (v = value())) a.options.everydayLetters = std::max(2, std::atoi(v));
        else if (!arg.empty() && std::all_of(arg.begin(), arg.end(), ::isdigit)) a.levels.push_back(std::stoi(arg));
        else if (error.empty()) error = "unknown argument " + arg;
        if (!error.empty()) return false;
    }
    if (a.levels.empty())
        for (int level = 1; level <= DataBase::MAXSTAGE; ++level) a.levels.push_back(level);
    return true;
}

// The dictionary's letter-only headwords, read once for the whole run.
std::vector<std::string> headwords(const SqliteDatabase& db) {
    std::vector<std::string> words;
    DataTable table = db.ExecuteQuery("SELECT word FROM items WHERE word NOT GLOB '*[^A-Za-z]*'");
    words.reserve(table.Rows.size());
    for (const DataRow& row : table.Rows)
        if (auto w = row.getText("word")) words.push_back(*w);
    return words;
}

// The word judged again through the stage's own lookups, one query per form.
bool acceptedByLookup(const SqliteDatabase& db, const WordJudge& judge, const std::string& word) {
    auto found = [&db](const std::string& form) { return !DictionaryQueries::byWord(db, form).Rows.empty(); };
    return WordRule::judge(word, judge.refusedWords(), found).has_value();
}

}  // namespace

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    Arguments args;
    std::string error;
    if (!parse(argc, argv, args, error)) return usage(error);

    engine::Log::setEcho(false);
    engine::Resources::setRoots({args.resources});
    std::optional<RunFolder> runFolder;
    if (!args.dataDir) {
        try {
            runFolder.emplace();
        } catch (const std::exception& e) {
            return usage(e.what());
        }
        args.dataDir = runFolder->path();
    }
    std::error_code ec;
    fs::create_directories(*args.dataDir, ec);
    engine::DataFolders::setWritable(*args.dataDir);

    if (!fs::is_regular_file(args.dictionary))
        return usage("no dictionary at " + args.dictionary.string() + " (build it: cmake --build BUILD --target ejdict)");
    SqliteDatabase db(DictionaryQueries::kFileName, args.dictionary.string());
    if (!db.usable()) return usage("the dictionary " + args.dictionary.string() + " cannot be installed");

    auto ignoreText = engine::Resources::loadText("ignore_word");
    if (!ignoreText) return usage("no ignore_word among the resources in " + args.resources.string());
    const WordJudge judge(headwords(db), IgnoreWords::split(*ignoreText));

    auto scowl = CandidateWords::readScowl(CandidateWords::scowlFiles(args.scowl), error);
    if (!scowl) return usage(error);
    const std::vector<CandidateWord> words = CandidateWords::make(*scowl, judge);

    auto table = StageTable::load();
    if (!table) return usage(table.error().text());

    const double setupSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("level_checker: %zu common words the stage accepts (of %zu in SCOWL sizes 10-35); setup %.2f s\n",
                words.size(), scowl->size(), setupSeconds);

    const LevelSolver solver(words);
    const LevelCheck check(solver, args.options);
    std::vector<LevelOutcome> outcomes(args.levels.size());
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t i; (i = next++) < args.levels.size();) outcomes[i] = check.check(table.value(), args.levels[i]);
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < args.jobs; ++t) threads.emplace_back(worker);
    for (auto& t : threads) t.join();

    int failed = 0;
    double slowest = 0;
    int slowestLevel = 0;
    for (LevelOutcome& o : outcomes) {
        for (const std::string& w : o.words) {
            if (acceptedByLookup(db, judge, w)) continue;
            o.ok = false;
            o.text += "\n         ERROR the stage's lookup refuses '" + w + "'";
        }
        if (!o.ok) ++failed;
        if (o.seconds > slowest) slowest = o.seconds, slowestLevel = o.level;
        std::printf("%s\n", o.text.c_str());
    }
    const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("level_checker: %zu levels, %d failed; %.2f s in all on %d thread(s) (slowest: level %d, %.2f s)\n",
                outcomes.size(), failed, total, args.jobs, slowestLevel, slowest);
    return failed ? 1 : 0;
}
