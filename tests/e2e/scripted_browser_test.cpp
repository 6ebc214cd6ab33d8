// A scripted run opens nothing on the system: Share and Privacy hand their
// addresses to the seam, which lists them, and no browser is started.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace e2e
