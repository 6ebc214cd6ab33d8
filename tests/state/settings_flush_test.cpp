// Settings reach the disk at most once a second: the first change at once,
// the rest of that second's changes together at its end.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/engine.h"
#include "engine/store/prefs.h"
#include "state/settings_flush.h"

namespace {

namespace fs = std::filesystem;

TEST(SettingsFlush, FirstChangeAtOnceTheRestOfItsSecondTogetherAtItsEnd) {
    const fs::path dir = fs::path(::testing::TempDir()) / "settings_flush";
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto& store = engine::Prefs::open(dir / "prefs.sqlite3");
    engine::Engine e(engine::EngineSettings{0.1, 1});
    e.step();

    store.setInt("music_on", 0);
    SettingsFlush::request(e);
    EXPECT_FALSE(store.hasPendingChanges()) << "a change after a quiet second is written at once";
    const auto first = store.commitCount();

    e.step();  // 0.1 s later: within the second
    store.setInt("sound_on", 0);
    SettingsFlush::request(e);
    store.setInt("sound_on", 1);
    SettingsFlush::request(e);
    EXPECT_TRUE(store.hasPendingChanges()) << "held to the end of the second";
    for (int i = 0; i < 7; ++i) e.step();
    EXPECT_TRUE(store.hasPendingChanges());
    for (int i = 0; i < 3; ++i) e.step();
    EXPECT_FALSE(store.hasPendingChanges());
    EXPECT_EQ(store.commitCount(), first + 1) << "both later changes in one flush";

    e.time().setTimeScale(0);  // a stage held by an ad does not hold the settings
    for (int i = 0; i < 15; ++i) e.step();
    store.setInt("music_on", 1);
    SettingsFlush::request(e);
    EXPECT_FALSE(store.hasPendingChanges());
    engine::Prefs::reset();
}

}  // namespace
