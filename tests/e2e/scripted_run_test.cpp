// What a scripted run leaves on the system: no browser opened (Share and
// Privacy hand their addresses to the seam, which lists them), and only
// warnings and errors on the terminal.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "e2e/flows.h"
#include "e2e/game_run.h"

namespace e2e {
namespace {

TEST(ScriptedRun, KeepsTheAddressesShareAndPrivacyWouldOpen) {
    GameFolder folder;
    Script s;
    s.load(kHome);
    s.step(0.5);
    s.click("ShareButton");
    s.step(0.2);
    s.click("PrivacyButton");
    s.step(0.2);
    const size_t opened = s.op("browser");
    RunResult r = folder.run(s);
    ASSERT_EQ(r.status, 0) << r.log;
    ASSERT_EQ(r.errors(), "");
    const Json& urls = r[opened]["opened"];
    ASSERT_EQ(urls.size(), 2u) << r[opened].dump();
    EXPECT_EQ(urls[0].get<std::string>().rfind("https://", 0), 0u) << urls[0];
    EXPECT_EQ(urls[1].get<std::string>().rfind("https://", 0), 0u) << urls[1];
    EXPECT_EQ(r.log.find("xdg-open"), std::string::npos) << r.log;
}

// The terminal shows warnings and errors only; every diagnostic line goes to
// the log file in the data folder.
TEST(ScriptedRun, DiagnosticsGoToTheLogFileNotTheTerminal) {
    GameFolder folder;
    Script s;
    s.load(kHome);
    changeScene(s, "StartButton");
    RunResult r = folder.run(s);
    ASSERT_EQ(r.status, 0) << r.log;
    EXPECT_EQ(r.log.find("scene:"), std::string::npos) << "an info line on the terminal:\n" << r.log;
    std::ifstream in(folder.dataDir() / "pellume.log");
    std::stringstream file;
    file << in.rdbuf();
    EXPECT_NE(file.str().find("scene:LevelScenePortrait"), std::string::npos) << file.str();
}

}  // namespace
}  // namespace e2e
