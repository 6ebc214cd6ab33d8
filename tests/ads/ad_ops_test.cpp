// The ad ops of the automation seam, as a script drives them.
#include <gtest/gtest.h>

#include "app/ad_ops.h"
#include "ads_fixture.h"

namespace {

using ads_test::AdsTest;

// Registers the ad ops on a script runner, creates the ad object and runs one frame, so each test
// starts with the placements already stepped once.
class AdOpsTest : public AdsTest {
protected:
    AdOpsTest() {
        addAdOps(runner, engine);
        makeAdObject();
        engine.step();
    }
    Json run(const std::string& line) { return runner.handleLine(line); }

    ScriptRunner runner;
};

// Follows a rewarded video from loaded to granted using script lines alone.
TEST_F(AdOpsTest, ScriptWatchesAVideoAndSeesTheReward) {
    Json s = run(R"({"op":"ads"})");
    EXPECT_EQ(s["enabled"], true);
    EXPECT_EQ(s["loaded"]["rewarded"], true);
    EXPECT_TRUE(s["showing"].is_null());

    s = run(R"({"op":"ads_watch"})");
    EXPECT_EQ(s["showing"]["format"], "rewarded");
    EXPECT_EQ(s["bGameAdStop"], true);
    run(R"({"op":"ads_finish"})");
    // The reward and the release of the game are read only after a frame step, because finishing
    // the ad does not itself change the global state.
    engine.step();
    s = run(R"({"op":"ads"})");
    EXPECT_EQ(s["AdRewordOK"], true);
    EXPECT_EQ(s["bGameAdStop"], false);
    // One request loaded the video that was watched; the second asked for its successor.
    EXPECT_EQ(s["requests"]["rewarded"], 2);
}

// The cases share one runner and depend on their order. The first ads_finish is refused because
// nothing is showing, while the last succeeds because ads_break put an interstitial on screen and
// the early ads_close did not remove it.
TEST_F(AdOpsTest, RefusalsAreAnsweredAsErrors) {
    DataBase::playLevel = 4;
    DataBase::AdRate = 1;
    struct Case {
        const char* line;
        const char* error;  // nullptr: no error
    } cases[] = {
        {R"({"op":"ads_finish"})", "no ad is on screen"},
        {R"({"op":"ads_fill"})", "\"fill\" must be true or false"},
        {R"({"op":"ads_break"})", nullptr},
        {R"({"op":"ads_close"})", "the interstitial cannot be closed before its countdown ends"},
        {R"({"op":"ads_click"})", nullptr},
        {R"({"op":"ads_finish"})", nullptr},
    };
    for (const auto& c : cases) {
        const Json answer = run(c.line);
        // A missing error reads as an empty string, so an op that wrongly succeeds fails this
        // comparison.
        if (c.error)
            EXPECT_EQ(answer.value("error", ""), c.error) << c.line;
        else
            EXPECT_FALSE(answer.contains("error")) << c.line << " " << answer.dump();
    }
    EXPECT_TRUE(engine::Log::contains("HandleAdLeavingApplication event received"));
}

}  // namespace
