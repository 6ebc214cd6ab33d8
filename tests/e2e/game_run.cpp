/*
 * Turns a recorded script into one run of the game and its output into answers found by index.
 * Script only collects JSON commands; nothing happens until GameFolder::run writes them to a file,
 * starts the game through the shell and reads its standard output to the end. Each output line
 * becomes one answer, and errors() pairs answers with commands by position, so tests check it
 * before they read single answers.
 */
#include "e2e/game_run.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>

#include "support/test_folder.h"

namespace e2e {

size_t Script::add(Json command) {
    commands_.push_back(std::move(command));
    return commands_.size() - 1;
}

size_t Script::step(double seconds) { return add({{"op", "step"}, {"seconds", seconds}}); }
size_t Script::frames(int count) { return add({{"op", "step"}, {"frames", count}}); }
size_t Script::click(const std::string& object) { return add({{"op", "click"}, {"object", object}}); }
size_t Script::touchCell(int x, int y) { return add({{"op", "touch"}, {"cell", {x, y}}}); }
size_t Script::touchScreen(float x, float y) { return add({{"op", "touch"}, {"screen", {x, y}}}); }
size_t Script::find(const std::string& object) { return add({{"op", "find"}, {"object", object}}); }
size_t Script::op(const std::string& name) { return add({{"op", name}}); }
size_t Script::load(const std::string& scene) { return add({{"op", "load"}, {"scene", scene}}); }
size_t Script::loadLevel(int level) {
    return add({{"op", "load"}, {"scene", "GameScenePortrait"}, {"level", level}});
}

std::string Script::text() const {
    std::string out;
    for (const Json& c : commands_) out += c.dump() + "\n";
    return out;
}

std::string RunResult::errors(const std::set<size_t>& expected) const {
    std::string out;
    for (size_t i = 0; i < answers.size(); ++i)
        if (answers[i].is_object() && answers[i].contains("error") && !expected.count(i))
            out += "line " + std::to_string(i + 1) + " " + script.command(i).dump() + ": " +
                   answers[i]["error"].get<std::string>() + "\n";
    // A game that stops early leaves fewer answers than commands without any error answer, so the
    // counts are compared too.
    if (answers.size() != script.size())
        out += std::to_string(script.size()) + " commands but " + std::to_string(answers.size()) + " answers\n";
    return out;
}

namespace {

// The command line goes through a shell; single quotes keep spaces and $ in a path literal.
std::string quoted(const fs::path& p) {
    std::string out(1, '\'');
    out.append(p.string()).push_back('\'');
    return out;
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

GameFolder::GameFolder() {
    root_ = test_support::ownFolder("e2e");
}

void GameFolder::write(const fs::path& relative, const std::string& text) const {
    const fs::path file = root_ / relative;
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on file before the
    // game is started.
    std::ofstream(file, std::ios::binary) << text;
}

RunResult GameFolder::run(const Script& script, const RunOptions& options) {
    // Numbers the files run1, run2 and so on, so a second run in the same test keeps the first
    // one's script and log.
    const std::string tag = "run" + std::to_string(++runs_);
    const fs::path scriptFile = root_ / (tag + ".jsonl");
    const fs::path logFile = root_ / (tag + ".log");
    write(scriptFile.filename(), script.text());

    std::string command;
    // LC_ALL and LC_MESSAGES outrank LANG, so they are emptied to keep the caller's own locale
    // from deciding.
    if (!options.systemLocale.empty())
        command = "env LANGUAGE=" + options.systemLocale + " LC_ALL= LC_MESSAGES= LANG=" + options.systemLocale + " ";
    command += std::string(PELLUME_PELLUME_EXE);
    command += options.screenshot ? " --screenshot " + quoted(*options.screenshot) : std::string(" --headless");
    command += " --script " + quoted(scriptFile) + " --data-dir " + quoted(dataDir()) +
               (options.lang.empty() ? std::string() : " --lang " + options.lang) + " --seed " + std::to_string(options.seed);
    if (!options.ads) command += " --no-ads";
    if (options.resources) command += " --resources " + quoted(*options.resources);
    // Standard error goes to the log, which leaves only standard output in the pipe to be parsed
    // as answers.
    command += " 2>" + quoted(logFile);

    RunResult result;
    result.script = script;
    FILE* pipe = popen(command.c_str(), "r");
    // The result keeps status -1 and has no answers.
    if (!pipe) return result;
    std::string out;
    char buffer[8192];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    // Waits for the game to end, so the log read next is complete. The value is a wait status, not
    // the bare exit code; 0 still means a normal exit with code 0.
    result.status = pclose(pipe);
    result.log = readFile(logFile);
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        // With exceptions off, a bad line gives a discarded value. It is stored as an error
        // answer, so later answers keep their index and errors() reports the line.
        Json answer = Json::parse(line, nullptr, false);
        result.answers.push_back(answer.is_discarded() ? Json{{"error", "not JSON: " + line}} : answer);
    }
    return result;
}

}  // namespace e2e
