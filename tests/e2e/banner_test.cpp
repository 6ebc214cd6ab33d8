// The banner placement: at the bottom of the home, the level select and the
// word book; none with --no-ads. The word book's list ends above it.
#include <gtest/gtest.h>

#include <string>

#include "e2e/flows.h"
#include "e2e/game_run.h"

namespace e2e {
namespace {

TEST(Banner, ShowsAtTheFootOfTheMenusUnlessAdsAreOff) {
    for (const char* scene : {kHome, kLevelSelect, kWordBook}) {
        for (bool ads : {true, false}) {
            SCOPED_TRACE(std::string(scene) + (ads ? ", ads on" : ", --no-ads"));
            GameFolder folder;
            Script s;
            s.load(scene);
            s.op("ads_wait");
            s.step(0.2);
            const size_t strip = s.find("AdBannerStrip");
            const size_t state = s.op("ads");
            RunOptions options;
            options.ads = ads;
            RunResult r = folder.run(s, options);
            ASSERT_EQ(r.status, 0) << r.log;
            EXPECT_EQ(r[state]["requests"]["banner"], ads ? 1 : 0);
            EXPECT_EQ(r[strip].value("active", false), ads) << r[strip].dump();
            if (ads) {
                EXPECT_LT(r[strip]["position"][1].get<double>(), -800) << "at the bottom";
            }
        }
    }
}

}  // namespace
}  // namespace e2e
