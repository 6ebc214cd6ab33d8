// The automation seam end to end: the real pellume binary, one JSON line in,
// one JSON line out.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/test_folder.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// Starts the built program as a child process, hands it a script file and parses each line it
// prints as one JSON answer. runScript() does all of this and returns the answers with the exit
// status; the tests then compare them by position with the lines they sent. Data goes into a
// folder of the test's own.
struct ScriptRun {
    std::vector<Json> answers;
    // Stays -1 when the process cannot be started, so a test that expects 0 fails.
    int status = -1;
};

ScriptRun runScript(const std::string& script, const std::string& extraArgs = "") {
    const fs::path dir = test_support::ownFolder("headless_script");
    const fs::path scriptFile = dir / "script.jsonl";
    // The unnamed stream is closed at the end of this statement, so the script is fully written
    // before the program opens it.
    std::ofstream(scriptFile) << script;
    // extraArgs goes to the shell as it stands. Error output is dropped, and only the standard
    // output reaches the parser.
    const std::string command = std::string(PELLUME_PELLUME_EXE) + " --headless --data-dir " +
                                (dir / "data").string() + " " + extraArgs + " --script " +
                                scriptFile.string() + " 2>/dev/null";
    ScriptRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::string out;
    // A read can end in the middle of a line, so the whole output is collected before it is split.
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    // pclose() waits for the program and returns its wait status, not the bare exit code, so the
    // tests only compare it with 0.
    run.status = pclose(pipe);
    std::istringstream lines(out);
    // parse() throws on a line that is not JSON, so stray output fails the test.
    for (std::string line; std::getline(lines, line);) run.answers.push_back(Json::parse(line));
    return run;
}

}  // namespace

TEST(HeadlessScript, AnswersEveryLineAndGoesOnAfterErrors) {
    ScriptRun run = runScript(
        "{\"op\":\"step\",\"frames\":3}\n"
        "not json\n"
        "{\"op\":\"fly\"}\n"
        "{\"op\":\"step\"}\n"
        "\n"
        "{\"op\":\"step\",\"seconds\":0.5}\n"
        "{\"op\":\"db\"}\n"
        "{\"op\":\"quit\"}\n"
        "{\"op\":\"step\",\"frames\":1}\n");
    EXPECT_EQ(run.status, 0);
    // Nine lines go in: the blank one and the step after quit get no answer, which leaves seven.
    // ASSERT stops here because the checks below index into them.
    ASSERT_EQ(run.answers.size(), 7u) << "blank lines get no answer; nothing after quit runs";
    EXPECT_EQ(run.answers[0]["frame"], 3);
    EXPECT_TRUE(run.answers[1].contains("error"));
    EXPECT_EQ(run.answers[2]["error"], "unknown op: fly");
    EXPECT_TRUE(run.answers[3].contains("error"));
    // 3 + 30 = 33, so the three bad lines in between moved no frames.
    EXPECT_EQ(run.answers[4]["frame"], 33) << "0.5 s is 30 fixed frames of 1/60 s";
    EXPECT_EQ(run.answers[5]["playLevel"], 1);
    EXPECT_EQ(run.answers[5]["level_star"].size(), 50u);
    EXPECT_EQ(run.answers[6]["ok"], true);
}

TEST(HeadlessScript, RefusesBadCommandLines) {
    // The script is empty, so a non-zero status has to come from the arguments.
    ScriptRun run = runScript("", "--seed notanumber");
    EXPECT_NE(run.status, 0);
    run = runScript("", "--lang fr");
    EXPECT_NE(run.status, 0);
}

// The seam's prefix lookup is the game's: "%" and "_" are letters to match, not wildcards.
TEST(HeadlessScript, LookupPrefixMatchesWildcardCharactersAsThemselves) {
    ScriptRun run = runScript(
        "{\"op\":\"lookup\",\"prefix\":\"%\"}\n"
        "{\"op\":\"lookup\",\"prefix\":\"_\"}\n"
        "{\"op\":\"lookup\",\"prefix\":\"zebr\"}\n");
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.answers.size(), 3u);
    EXPECT_EQ(run.answers[0]["rows"].size(), 0u) << "\"%\" is not the whole dictionary";
    EXPECT_EQ(run.answers[1]["rows"].size(), 0u);
    // The control: an ordinary prefix does find rows, so the two empty results above are not due
    // to an empty dictionary.
    EXPECT_GT(run.answers[2]["rows"].size(), 0u);
}
