// The word book as a learning tool, on the real binary: words made by play,
// exported as CSV and as the Anki file (both read back with the same words and
// meanings), and the review schedule as the clock moves on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "e2e/flows.h"
#include "e2e/game_run.h"

namespace e2e {
namespace {

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// RFC 4180 fields: quotes, doubled quotes, separators and breaks inside quotes.
std::vector<std::vector<std::string>> parseDelimited(const std::string& text, char sep) {
    std::vector<std::vector<std::string>> rows(1);
    std::string field;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') field += '"', ++i;
            else if (c == '"') quoted = false;
            else field += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == sep) {
            rows.back().push_back(field), field.clear();
        } else if (c == '\n') {
            if (!field.empty() && field.back() == '\r') field.pop_back();
            rows.back().push_back(field), field.clear();
            rows.emplace_back();
        } else {
            field += c;
        }
    }
    if (rows.back().empty()) rows.pop_back();
    return rows;
}

int exportBook(const GameFolder& folder, const fs::path& file) {
    std::string command = std::string(PELLUME_PELLUME_EXE) + " --data-dir '" + folder.dataDir().string() +
                          "' --export-wordbook '" + file.string() + "' > /dev/null 2>&1";
    return std::system(command.c_str());
}

class LearningFlow : public ::testing::Test {
protected:
    GameFolder folder;
};

TEST_F(LearningFlow, WordsMadeInPlayExportAsCsvAndAnkiAndComeDueOnSchedule) {
    Script s;
    s.add({{"op", "clock"}, {"set", "2026/12/25 10:00"}});
    s.loadLevel(1);
    clearShippedLevel1(s);
    const size_t lookups = s.size();
    for (const char* w : {"cat", "dog", "sun"}) s.add({{"op", "lookup"}, {"word", w}});
    const size_t dueToday = s.op("reviewdue");
    s.add({{"op", "clock"}, {"days", 1}});
    const size_t dueTomorrow = s.op("reviewdue");
    const size_t spoken = s.add({{"op", "speak"}, {"word", "cat"}});
    RunResult r = folder.run(s);
    ASSERT_EQ(r.status, 0) << r.log;
    ASSERT_EQ(r.errors(), "");

    std::map<std::string, std::string> meanings;
    for (size_t i = lookups; i < lookups + 3; ++i) {
        const Json& row = r[i]["rows"].back();
        meanings[row["word"]] = row["mean"];
    }
    // scripts/setup installs espeak-ng; the word's WAV lands in the data folder's cache
    EXPECT_TRUE(r[spoken]["available"]) << r.log;
    EXPECT_GT(r[spoken]["bytes"].get<int>(), 1000);
    EXPECT_EQ(r[dueToday]["count"], 0);
    EXPECT_EQ(r[dueTomorrow]["count"], 3);
    for (const Json& e : r[dueTomorrow]["due"]) {
        EXPECT_EQ(e["box"], 1);
        EXPECT_EQ(e["due"], "2026/12/26");
    }

    const fs::path csv = folder.root() / "book.csv", tsv = folder.root() / "book.tsv";
    ASSERT_EQ(exportBook(folder, csv), 0);
    ASSERT_EQ(exportBook(folder, tsv), 0);
    auto csvRows = parseDelimited(readFile(csv), ',');
    ASSERT_EQ(csvRows.size(), 4u);
    EXPECT_EQ(csvRows[0], (std::vector<std::string>{"word", "meaning", "ipa", "times_made", "last_made", "unread"}));
    std::map<std::string, std::string> fromCsv, fromTsv;
    for (size_t i = 1; i < csvRows.size(); ++i) {
        ASSERT_EQ(csvRows[i].size(), 6u);
        fromCsv[csvRows[i][0]] = csvRows[i][1];
        EXPECT_EQ(csvRows[i][3], "1");
        EXPECT_EQ(csvRows[i][4], "2026/12/25 10:00");
        EXPECT_EQ(csvRows[i][5], "1");
    }
    for (const auto& row : parseDelimited(readFile(tsv), '\t')) {
        ASSERT_EQ(row.size(), 2u);
        fromTsv[row[0].substr(0, row[0].find(' '))] = row[1];
    }
    EXPECT_EQ(fromCsv, meanings);
    EXPECT_EQ(fromTsv, meanings);
}

}  // namespace
}  // namespace e2e
