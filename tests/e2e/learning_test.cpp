// The word book as a learning tool, on the real binary: words made by play,
// exported as CSV and as the Anki file (both read back with the same words and
// meanings), and the review schedule as the clock moves on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "e2e/flows.h"
#include "e2e/game_run.h"
#include "engine/store/key_value_store.h"

namespace e2e {
namespace {

std::string readFile(const fs::path& file) {
    // Binary mode keeps CR LF pairs as they were written, so the parser below sees the file's real
    // line ends.
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// RFC 4180 fields: quotes, doubled quotes, separators and breaks inside quotes.
std::vector<std::vector<std::string>> parseDelimited(const std::string& text, char sep) {
    // There is always a current row to push into, beginning with one empty row.
    std::vector<std::vector<std::string>> rows(1);
    std::string field;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Two quotes inside a quoted field stand for one and the second is skipped: "a ""b"""
            // reads as a "b". A single quote ends the quoted part, after which separators count
            // again.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') field += '"', ++i;
            else if (c == '"') quoted = false;
            else field += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == sep) {
            rows.back().push_back(field), field.clear();
        } else if (c == '\n') {
            // A CR before the break belongs to the line end and not to the field, so CR LF and LF
            // files give the same rows.
            if (!field.empty() && field.back() == '\r') field.pop_back();
            rows.back().push_back(field), field.clear();
            rows.emplace_back();
        } else {
            field += c;
        }
    }
    // A field is stored when its separator or line break arrives, so the text is expected to end
    // with a break. That last break opens an empty row, which is dropped here.
    if (rows.back().empty()) rows.pop_back();
    return rows;
}

int exportBook(const GameFolder& folder, const fs::path& file) {
    // The two exports differ only in the file name passed here. The single quotes let the paths
    // hold spaces, but not a single quote.
    std::string command = std::string(PELLUME_PELLUME_EXE) + " --data-dir '" + folder.dataDir().string() +
                          "' --export-wordbook '" + file.string() + "' > /dev/null 2>&1";
    // The result is the raw status from system(), which is 0 when the export succeeds.
    return std::system(command.c_str());
}

class LearningFlow : public ::testing::Test {
protected:
    // Each test gets its own folder, while the runs inside one test share its data, so words made
    // in one run are there in the next.
    GameFolder folder;
};

TEST_F(LearningFlow, WordsMadeInPlayExportAsCsvAndAnkiAndComeDueOnSchedule) {
    Script s;
    // The clock is pinned before the level loads because the export and the schedule are compared
    // with exact dates below.
    s.add({{"op", "clock"}, {"set", "2026/12/25 10:00"}});
    s.loadLevel(1);
    clearShippedLevel1(s);
    // Results are indexed by the position of their operation, so the size now is the index of the
    // first of the three lookups that follow.
    const size_t lookups = s.size();
    for (const char* w : {"cat", "dog", "sun"}) s.add({{"op", "lookup"}, {"word", w}});
    const size_t dueToday = s.op("reviewdue");
    // One day on from 25 December makes it the 26th, the day new words first come due.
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
    // A plain WAV header takes 44 bytes, so more than 1000 means that there is sound after it.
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
    // One header row and the three words of level 1.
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
        // The Anki file has no header row: one would add a key to fromTsv and break the comparison
        // with the looked-up meanings.
        ASSERT_EQ(row.size(), 2u);
        // The word is what comes before the first space of the front field; without a space, find
        // gives npos and substr keeps the whole field.
        fromTsv[row[0].substr(0, row[0].find(' '))] = row[1];
    }
    // Comparing whole maps catches a missing or an extra word as well as a wrong meaning.
    EXPECT_EQ(fromCsv, meanings);
    EXPECT_EQ(fromTsv, meanings);
}

// "Read words aloud when made" on: each word made in the stage is spoken, so its WAV lands in the cache.
TEST_F(LearningFlow, WordsMadeAreReadAloudOnlyWhenTheSettingIsOn) {
    for (bool on : {false, true}) {
        // Each pass starts from empty data, so neither a cached WAV nor a word book from the other
        // pass can decide the result.
        fs::remove_all(folder.dataDir());
        fs::create_directories(folder.dataDir());
        {
            // The store must be closed before the game starts on the same file, hence the inner
            // block.
            engine::KeyValueStore store(folder.dataDir() / "prefs.sqlite3");
            store.setInt("read_aloud", on ? 1 : 0);
            ASSERT_TRUE(store.flush());
        }
        Script s;
        s.loadLevel(1);
        leaveStartWindow(s, true);
        // Row 2 of level 1 is C A T, which gives the cat.wav looked for below.
        spellRow(s, 2);
        RunResult r = folder.run(s);
        ASSERT_EQ(r.errors(), "");
        const fs::path spoken = folder.dataDir() / "speech" / "cat.wav";
        EXPECT_EQ(fs::exists(spoken), on) << (on ? "on" : "off");
    }
}

// Words of a clear, reviewed by the real game: found words move up a box,
// a review left half-way sends its words back to box 1 (see docs/review.md).
TEST_F(LearningFlow, AReviewStageIsClearedByItsProofAndMovesTheScheduleAsDocumented) {
    Script made;
    made.add({{"op", "clock"}, {"set", "2026/12/25 10:00"}});
    made.loadLevel(1);
    clearShippedLevel1(made);
    ASSERT_EQ(folder.run(made).errors(), "");

    // The board of seed 3 and the solver's clear on it, read in a copy of the data.
    const fs::path keep = folder.root() / "kept-data";
    // Starting a review and leaving it changes the schedule, so the data is set aside before the
    // look and put back before the real play.
    fs::copy(folder.dataDir(), keep, fs::copy_options::recursive);
    Script look;
    look.add({{"op", "clock"}, {"set", "2026/12/26 09:00"}});
    const size_t due = look.op("reviewdue");
    const size_t first = look.add({{"op", "reviewstart"}, {"seed", 3}});
    RunResult seen = folder.run(look);
    ASSERT_EQ(seen.errors(), "");
    EXPECT_EQ(seen[due]["count"], 3);
    ASSERT_TRUE(seen[first]["started"]) << seen[first].dump();
    const Json proof = seen[first]["proof"];
    ASSERT_FALSE(proof.empty());
    // The used folder has to go first, as a directory cannot be renamed onto one that still has
    // files in it.
    fs::remove_all(folder.dataDir());
    fs::rename(keep, folder.dataDir());

    Script play;
    play.add({{"op", "clock"}, {"set", "2026/12/26 09:00"}});
    // The same date, data and seed must give the board that was looked at, or the cells of the
    // proof would point at other letters.
    const size_t started = play.add({{"op", "reviewstart"}, {"seed", 3}});
    leaveStartWindow(play, false);
    const size_t prompt = play.find("ReviewPromptText");
    // The proof need not use every due word, so the words really spelled are kept to tell found
    // from not found below.
    std::set<std::string> spelled;
    for (const Json& word : proof) {
        std::vector<std::pair<int, int>> cells;
        for (const Json& c : word["cells"]) cells.emplace_back(c[0].get<int>(), c[1].get<int>());
        spell(play, cells);
        spelled.insert(word["word"].get<std::string>());
    }
    // Time for the last word's blocks to break and for the result popup to open.
    play.step(8.0);
    const size_t stage = play.op("state");
    const size_t result = play.op("review");
    const size_t popup = play.find("ResultText");
    const size_t after = play.op("schedule");
    RunResult r = folder.run(play);
    ASSERT_EQ(r.status, 0) << r.log;
    ASSERT_EQ(r.errors(), "");
    EXPECT_EQ(r[started]["layout"], seen[first]["layout"]) << "the same seed draws the same board";
    const std::string asked = r[prompt]["text"];
    // rfind with position 0 tests only the start of the text, so this is a prefix check.
    EXPECT_EQ(asked.rfind("Find the English for ", 0), 0u) << asked;
    for (const Json& w : r[started]["words"])
        EXPECT_NE(asked.find(w["gloss"].get<std::string>()), std::string::npos) << asked;
    EXPECT_FALSE(r[result]["active"]);
    EXPECT_TRUE(r[result]["cleared"]);
    EXPECT_EQ(r[stage]["status"]["Animal1OK"], 1);
    EXPECT_TRUE(r[popup]["active"]) << "the review's result popup is open";
    const std::string listed = r[popup]["text"];
    for (const Json& w : r[result]["words"]) {
        EXPECT_NE(listed.find(w["word"].get<std::string>() + "  " + w["gloss"].get<std::string>()), std::string::npos)
            << listed;
        const bool found = spelled.count(w["word"].get<std::string>()) > 0;
        EXPECT_EQ(w["found"], found) << w.dump();
        // A found word goes from box 1 to box 2 and is due three days later, on the 29th. One that
        // was not found stays in box 1 and keeps its due day, the 26th.
        EXPECT_EQ(w["box"], found ? 2 : 1) << w.dump();
        EXPECT_EQ(w["due"], found ? "2026/12/29" : "2026/12/26") << w.dump();
    }
    EXPECT_EQ(r[after]["words"].size(), 3u);

    // Three days on, a review started and left at once: every word back to box 1, due the next day.
    Script leave;
    // By the 29th all three words are due again, whether they were found (due the 29th) or not
    // (due the 26th).
    leave.add({{"op", "clock"}, {"set", "2026/12/29 20:00"}});
    const size_t again = leave.add({{"op", "reviewstart"}, {"seed", 5}});
    // Loading another scene in the middle of the review is what leaves it.
    leave.load(kLevelSelect);
    const size_t left = leave.op("review");
    const size_t none = leave.op("reviewdue");
    RunResult l = folder.run(leave);
    ASSERT_EQ(l.errors(), "");
    ASSERT_TRUE(l[again]["started"]) << l[again].dump();
    EXPECT_FALSE(l[left]["cleared"]);
    for (const Json& w : l[left]["words"]) {
        EXPECT_FALSE(w["found"]);
        EXPECT_EQ(w["box"], 1);
        EXPECT_EQ(w["due"], "2026/12/30");
    }
    // The words are now due on the 30th, so nothing is left for the 29th.
    EXPECT_EQ(l[none]["count"], 0);
}

// The status bar of a review tells its own goal, the due words found of those
// asked for, and no mission or star it does not have.
TEST_F(LearningFlow, AReviewsStatusBarCountsItsWordsFoundAndShowsNoMissions) {
    Script made;
    made.add({{"op", "clock"}, {"set", "2026/12/25 10:00"}});
    // The words go straight into the book here, as this test needs them due but not how they were
    // made.
    made.add({{"op", "addwords"}, {"words", {"cat", "dog", "sun"}}});
    ASSERT_EQ(folder.run(made).errors(), "");
    const fs::path keep = folder.root() / "kept-data";
    fs::copy(folder.dataDir(), keep, fs::copy_options::recursive);
    // A finished review moves its words on, so without this reset the second language would have
    // no words due on the 26th.
    auto freshData = [&] {
        fs::remove_all(folder.dataDir());
        fs::copy(keep, folder.dataDir(), fs::copy_options::recursive);
    };

    Script look;
    look.add({{"op", "clock"}, {"set", "2026/12/26 09:00"}});
    const size_t first = look.add({{"op", "reviewstart"}, {"seed", 3}});
    RunResult seen = folder.run(look);
    ASSERT_EQ(seen.errors(), "");
    ASSERT_TRUE(seen[first]["started"]) << seen[first].dump();
    const Json proof = seen[first]["proof"];
    // The counter can only be followed from 0/3 to 3/3 if the solver's clear spells all three
    // words.
    ASSERT_EQ(proof.size(), 3u);

    struct Case {
        const char* lang;
        const char* caption;
    } cases[] = {{"ja", "単語"}, {"en", "Found"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        freshData();
        Script play;
        play.add({{"op", "clock"}, {"set", "2026/12/26 09:00"}});
        play.add({{"op", "reviewstart"}, {"seed", 3}});
        leaveStartWindow(play, false);
        // One state before the first word and one after each of the three, four in all, matching
        // the four counters expected below.
        std::vector<size_t> states{play.op("state")};
        for (const Json& word : proof) {
            std::vector<std::pair<int, int>> cells;
            for (const Json& cell : word["cells"]) cells.emplace_back(cell[0].get<int>(), cell[1].get<int>());
            spell(play, cells);
            states.push_back(play.op("state"));
        }
        const size_t star = play.find("Star 1"), slot = play.find("StarSlot 1");
        RunOptions options;
        options.lang = c.lang;
        RunResult r = folder.run(play, options);
        ASSERT_EQ(r.errors(), "");

        const char* shown[] = {"0/3", "1/3", "2/3", "3/3"};
        for (size_t i = 0; i < states.size(); ++i) {
            SCOPED_TRACE(shown[i]);
            const Json& state = r[states[i]];
            std::map<std::string, std::string> texts;
            // Texts are keyed by object name, so of two objects with the same name the later one
            // is kept.
            for (const Json& t : state["texts"]) texts[t["object"]] = t["text"];
            EXPECT_EQ(texts["LetterCaption"], c.caption);
            // The lookups below may add entries, but a reference into a std::map stays valid
            // through that.
            const std::string& amount = texts["Letter Amount"];
            // Only the last state, 3/3, may carry the colour markup of a goal that is met; the
            // earlier ones must be the bare counter.
            if (i + 1 < states.size())
                EXPECT_EQ(amount, shown[i]) << "no goal met before every word is found";
            else
                EXPECT_TRUE(amount.find(shown[i]) != std::string::npos && amount.rfind("<color=", 0) == 0)
                    << "every word found: the met look, " << amount;
            // The star text passes either when its object is not listed or when it is empty.
            EXPECT_EQ(texts.count("Score Star") ? texts["Score Star"] : "", "") << "a review has no score to reach";
            // No markup at all means that the score is never coloured as a goal.
            EXPECT_EQ(texts["Score Amount"].find('<'), std::string::npos) << texts["Score Amount"];
            EXPECT_EQ(state["status"]["star"], 0);
            EXPECT_FALSE(state["status"]["b_letter"]);
            EXPECT_FALSE(state["status"]["b_score"]);
        }
        EXPECT_FALSE(r[star]["active"]) << "no star to win in a review";
        EXPECT_FALSE(r[slot]["active"]);
    }
}

}  // namespace
}  // namespace e2e
