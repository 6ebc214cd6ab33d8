#pragma once
// Whole stages driven through the engine headless: fixture levels and a tiny
// dictionary laid over the resources, the data folder in a temporary
// directory, a fixed frame step, a seeded random source and a test clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "stage/puzzle_main.h"

namespace stage_test {

// One dictionary row: item_id, word, mean.
struct Entry {
    int id;
    std::string word;
    std::string mean;
};

// Words every fixture level can spell, and the traps of the judgement and the assist.
const std::vector<Entry>& fixtureWords();

class StageFixture : public ::testing::Test {
public:
    StageFixture();
    ~StageFixture() override;

    // Writes a text resource into the overlay ("CSV/stage9" → CSV/stage9.csv).
    void writeResource(const std::string& path, const std::string& text);
    // Replaces the fixture dictionary (before the first load).
    void writeDictionary(const std::vector<Entry>& words);

    // Sets the level, loads the game scene and runs its start frame.
    void load(int level);
    PuzzleMain& stage();
    StageStatus& status() { return *stage().StatusData; }
    engine::GameObject* find(const std::string& name) { return engine.find(name, true); }
    std::string label(const std::string& name);

    void step(int frames = 1) { engine.stepFrames(frames); }
    // Frames until pred holds; false when maxSeconds of game frames pass first.
    bool stepUntil(const std::function<bool()>& pred, double maxSeconds = 30);
    // A touch that ends anywhere: leaves the start window.
    void releaseTouch();
    // A touch on the board cell (column x, row y) as the player would tap it.
    void tapCell(int x, int y);
    void tapCells(const std::vector<std::pair<int, int>>& cells);
    // The word button's click.
    void pressWord();
    // The translation window's close button.
    void closeTranslation();
    // Waits until the stage is back in play after a word (its break, settle and recount).
    bool settle();

    BlockData* block(int x, int y) { return stage().PuzzleData(x, y).get(); }
    std::string selectionLetters();

    std::filesystem::path base;
    std::filesystem::path overlay;
    std::filesystem::path dataDir;
    engine::Engine engine{engine::EngineSettings{1.0 / 64.0, 12345}};
};

}  // namespace stage_test
