// pronunciation_builder: writes the IPA of every dictionary word that is in
// SCOWL's common lists (sizes 10 to 35, the words a player can make) or in the
// word lists given with --extra (the words of the shipped boards) into the
// table pronunciations(word, ipa) of the built dictionary. espeak-ng reads
// many words a call (-q --ipa, one word a line), in a few calls side by side.
// Without espeak-ng the table is made empty and the build goes on.
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Options {
    fs::path dictionary, scowl, stamp;
    std::vector<fs::path> extra;  // word lists (first tab-separated column; # starts a comment line)
    std::string espeak = "espeak-ng";
    unsigned jobs = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
};

bool plainWord(const std::string& w) {
    return !w.empty() && std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::set<std::string> scowlWords(const fs::path& dir) {
    std::set<std::string> words;
    for (const char* list : {"english-words", "american-words"})
        for (const char* size : {".10", ".20", ".35"}) {
            std::ifstream in(dir / (std::string(list) + size));
            for (std::string line; std::getline(in, line);)
                if (plainWord(line)) words.insert(line);
        }
    return words;
}

// Words of our own lists (the board words the common lists lack).
void addListed(const std::vector<fs::path>& files, std::set<std::string>& words) {
    for (const fs::path& file : files) {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            std::string w = line.substr(0, line.find('\t'));
            std::transform(w.begin(), w.end(), w.begin(), [](unsigned char c) { return std::tolower(c); });
            if (plainWord(w)) words.insert(w);
        }
    }
}

// The dictionary's spellings whose lower-case form is a common word.
std::vector<std::string> dictionaryWords(sqlite3* db, const std::set<std::string>& common) {
    std::vector<std::string> words;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT DISTINCT word FROM items", -1, &st, nullptr);
    while (st && sqlite3_step(st) == SQLITE_ROW) {
        std::string w = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        std::string lower = w;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if (common.count(lower) && std::all_of(w.begin(), w.end(), [](unsigned char c) { return std::isalpha(c); }))
            words.push_back(w);
    }
    sqlite3_finalize(st);
    return words;
}

std::string trim(std::string s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == ' ')) s.pop_back();
    size_t b = s.find_first_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b);
}

// One espeak-ng call over a slice of the words; IPA lines in the same order,
// or nothing when the call failed or its lines do not match the words.
std::vector<std::string> speakSlice(const Options& o, const std::vector<std::string>& words, size_t from, size_t to,
                                    const fs::path& work, int part) {
    fs::path in = work / ("words." + std::to_string(part)), out = work / ("ipa." + std::to_string(part));
    {
        std::ofstream f(in);
        for (size_t i = from; i < to; ++i) f << words[i] << "\n";
    }
    // the words are letters only and the paths are our own: nothing here needs shell quoting beyond ''
    std::string cmd = o.espeak + " -q --ipa -v en-us < '" + in.string() + "' > '" + out.string() + "' 2>/dev/null";
    if (std::system(cmd.c_str()) != 0) return {};
    std::vector<std::string> ipa;
    std::ifstream f(out);
    for (std::string line; std::getline(f, line);) ipa.push_back(trim(line));
    if (ipa.size() != to - from) return {};
    return ipa;
}

bool exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) == SQLITE_OK) return true;
    std::cerr << "pronunciation_builder: " << sql << ": " << (error ? error : "?") << "\n";
    sqlite3_free(error);
    return false;
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--dictionary") o.dictionary = argv[i + 1];
        else if (a == "--scowl") o.scowl = argv[i + 1];
        else if (a == "--stamp") o.stamp = argv[i + 1];
        else if (a == "--espeak") o.espeak = argv[i + 1];
        else if (a == "--extra") o.extra.emplace_back(argv[i + 1]);
        else if (a == "--jobs") o.jobs = std::clamp(std::atoi(argv[i + 1]), 1, 16);
        else return false;
    }
    return !o.dictionary.empty() && !o.scowl.empty();
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::cerr << "usage: pronunciation_builder --dictionary FILE --scowl DIR [--stamp FILE] [--extra LIST]... [--espeak PATH] [--jobs N]\n";
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    sqlite3* db = nullptr;
    if (sqlite3_open(o.dictionary.c_str(), &db) != SQLITE_OK) {
        std::cerr << "pronunciation_builder: cannot open " << o.dictionary << "\n";
        return 1;
    }
    std::set<std::string> common = scowlWords(o.scowl);
    addListed(o.extra, common);
    std::vector<std::string> words = dictionaryWords(db, common);
    const bool haveEspeak = std::system((o.espeak + " --version > /dev/null 2>&1").c_str()) == 0;
    if (!haveEspeak) std::cerr << "pronunciation_builder: " << o.espeak << " not found; the table stays empty (scripts/setup installs espeak-ng)\n";

    std::vector<std::vector<std::string>> parts(o.jobs);
    fs::path work = fs::temp_directory_path() / ("pellume_ipa_" + std::to_string(::getpid()));
    fs::create_directories(work);
    if (haveEspeak) {
        std::vector<std::thread> threads;
        const size_t slice = (words.size() + o.jobs - 1) / o.jobs;
        for (unsigned p = 0; p < o.jobs; ++p) {
            size_t from = std::min(words.size(), p * slice), to = std::min(words.size(), from + slice);
            threads.emplace_back([&, p, from, to] { parts[p] = speakSlice(o, words, from, to, work, int(p)); });
        }
        for (auto& t : threads) t.join();
    }
    fs::remove_all(work);

    bool ok = exec(db, "BEGIN") && exec(db, "DROP TABLE IF EXISTS pronunciations") &&
              exec(db, "CREATE TABLE pronunciations (word TEXT PRIMARY KEY, ipa TEXT NOT NULL)");
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO pronunciations (word, ipa) VALUES (?, ?)", -1, &insert, nullptr);
    size_t written = 0, failedParts = 0;
    const size_t slice = (words.size() + o.jobs - 1) / std::max(1u, o.jobs);
    for (unsigned p = 0; ok && p < o.jobs; ++p) {
        if (haveEspeak && parts[p].empty() && p * slice < words.size()) ++failedParts;
        for (size_t k = 0; k < parts[p].size(); ++k) {
            if (parts[p][k].empty()) continue;
            const std::string& w = words[p * slice + k];
            sqlite3_bind_text(insert, 1, w.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, parts[p][k].c_str(), -1, SQLITE_TRANSIENT);
            ok = sqlite3_step(insert) == SQLITE_DONE;
            sqlite3_reset(insert);
            written += ok;
        }
    }
    sqlite3_finalize(insert);
    ok = ok && exec(db, "COMMIT");
    sqlite3_close(db);
    if (!ok) return 1;
    if (failedParts) {
        std::cerr << "pronunciation_builder: " << failedParts << " espeak-ng call(s) failed or gave a line count that does not match\n";
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "pronunciation_builder: " << written << " of " << words.size() << " common words with IPA, " << o.jobs
              << " espeak-ng calls, " << seconds << " s\n";
    if (!o.stamp.empty()) std::ofstream(o.stamp) << written << "\n";
    return 0;
}
