#pragma once
// Runs the real pellume binary over a script and reads its answers back.
// Every test works in a folder of its own (ctest runs the cases side by side),
// named after the test; the game's data folder lives inside it, so runs of
// one test share their progress exactly as restarts of the game would.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace e2e {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// A script under construction: one command a line. Every command is
// answered by exactly one line, so the index a command is added at is the
// index of its answer.
class Script {
public:
    size_t add(Json command);
    size_t step(double seconds);
    size_t frames(int count);
    size_t click(const std::string& object);
    size_t touchCell(int x, int y);
    size_t touchScreen(float x, float y);
    size_t find(const std::string& object);
    size_t op(const std::string& name);  // an op without arguments: "state", "db", "prefs", "levels", ...
    size_t load(const std::string& scene);
    size_t loadLevel(int level);  // the stage scene on that level

    std::string text() const;
    size_t size() const { return commands_.size(); }
    const Json& command(size_t index) const { return commands_.at(index); }

private:
    std::vector<Json> commands_;
};

struct RunOptions {
    std::string lang = "en";  // empty: no --lang, the game reads the player's choice and the system
    std::string systemLocale;  // with no --lang: LANGUAGE and LANG of the run (the others cleared)
    bool ads = true;
    std::optional<fs::path> resources;   // laid over the shipped resources
    std::optional<fs::path> screenshot;  // a PNG drawn after the script
    uint64_t seed = 1;
};

struct RunResult {
    Script script;
    std::vector<Json> answers;
    int status = -1;
    std::string log;  // what the game wrote to standard error

    const Json& operator[](size_t index) const { return answers.at(index); }
    // Each command whose answer is an error, with that error: empty when none
    // failed but those whose error is expected.
    std::string errors(const std::set<size_t>& expected = {}) const;
};

class GameFolder {
public:
    // The folder of the running test, emptied: <temp>/e2e/<build>-<hash>/<Suite>_<Test>
    // (names made file-safe; the build's part keeps side-by-side builds apart).
    GameFolder();

    const fs::path& root() const { return root_; }
    fs::path dataDir() const { return root_ / "data"; }

    RunResult run(const Script& script, const RunOptions& options = {});
    // A text file under the folder (parents made), e.g. a fixture level.
    void write(const fs::path& relative, const std::string& text) const;

private:
    fs::path root_;
    int runs_ = 0;
};

}  // namespace e2e
