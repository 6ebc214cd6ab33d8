#pragma once
// The real game scene over a small fixture level set: the stage list, layouts,
// refused words and a tiny dictionary laid over the resources, the data folder
// in a temporary directory, English texts, a seeded engine with a test clock.
// Header-only so the automation-op tests can share it.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/test_clock.h"
#include "engine/platform/data_folders.h"
#include "engine/platform/resources.h"
#include "engine/platform/system_language.h"
#include "engine/store/prefs.h"
#include "scenes/game_scene.h"
#include "stage/puzzle_main.h"
#include "state/data_base.h"
#include "support/test_folder.h"

namespace scene_test {

namespace fs = std::filesystem;

// Level 1: two columns of letters over a cat, one row under ground.
// Level 2: a board of two boards side by side with a gap column between them.
// Level 3: no moves: the out-of-moves offer comes at once.
inline constexpr const char* kStageList =
    "level,neko_sum,neko1,neko2,neko3,hand,m_letter,m_score,timeflg,time\r\n"
    "1,1,1,0,0,5,3,1000,0,60\r\n"
    "2,1,1,0,0,5,3,1000,0,60\r\n"
    "3,1,1,0,0,0,3,1000,0,60\r\n";
inline constexpr const char* kLevel1 = "C,A,T,\nD,O,G,\n*,+,+,";
inline constexpr const char* kLevel2 = "C,A,-,D,O,\nT,*,-,G,S,";
inline constexpr const char* kLevel3 = "C,A,T,\n*,+,+,";

using DictionaryRow = std::tuple<int, std::string, std::string>;  // item id, word, meaning

// A dictionary file with the game's items table holding just these rows.
inline void writeDictionary(const fs::path& file, const std::vector<DictionaryRow>& rows) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "CREATE TABLE items(item_id INTEGER PRIMARY KEY, word TEXT, mean TEXT)", nullptr, nullptr,
                 nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO items VALUES(?, ?, ?)", -1, &insert, nullptr);
    for (const auto& [id, word, mean] : rows) {
        sqlite3_bind_int(insert, 1, id);
        sqlite3_bind_text(insert, 2, word.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, mean.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

class SceneFixture : public ::testing::Test {
protected:
    SceneFixture() {
        engine::Log::setEcho(false);
        engine::Log::clear();
        base = test_support::ownFolder("scene_test");
        fs::remove_all(base);
        fs::create_directories(base / "resources" / "CSV");
        fs::create_directories(base / "data");
        write("CSV/StageListData.csv", kStageList);
        write("CSV/stage1.csv", kLevel1);
        write("CSV/stage2.csv", kLevel2);
        write("CSV/stage3.csv", kLevel3);
        write("ignore_word.txt", "dog\r\n");
        writeDictionary(base / "resources" / "ejdict.sqlite3",
                        {{1, "cat", "猫"}, {2, "dog", "犬"}, {3, "cod", "タラ"}, {4, "act", "行為"}});

        auto roots = engine::Resources::defaultRoots();
        roots.insert(roots.begin(), base / "resources");
        engine::Resources::setRoots(roots);
        engine::DataFolders::setWritable(base / "data");
        engine::Prefs::open(base / "data" / "prefs.sqlite3");
        engine::SystemLanguage::setOverride("en");
        DataBase::playLevel = 1;
        DataBase::level_star.fill(0);
        DataBase::GameMode_Easy = true;
        DataBase::AdRewordOK = false;
        e.useTestClock().setLocal(2024, 5, 1, 12, 30);
        registerGameScenes(e);
    }
    ~SceneFixture() override {
        engine::Prefs::reset();
        engine::Resources::setRoots(engine::Resources::defaultRoots());
        engine::SystemLanguage::setOverride(std::nullopt);
    }

    void write(const std::string& path, const std::string& text) {
        std::ofstream(base / "resources" / path, std::ios::binary) << text;
    }

    // Loads the game scene for a level and runs the stage's first frame.
    void load(int level) {
        DataBase::playLevel = level;
        e.scenes().loadScene(game_scene::kSceneName);
        e.stepFrames(2);
    }
    PuzzleMain& stage() { return *PuzzleMain::find(e); }

    fs::path base;
    engine::Engine e{engine::EngineSettings{1.0 / 60.0, 2024}};
};

}  // namespace scene_test
