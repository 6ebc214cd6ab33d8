// pellume: the game. With no arguments it opens its window and plays; with
// --headless --script it runs the automation seam without a window, and with
// --screenshot it draws off screen after the script. See README.md.
#include <fstream>
#include <iostream>

#include "app/ad_ops.h"
#include "app/app_setup.h"
#include "app/command_line.h"
#include "app/core_ops.h"
#include "app/home_ops.h"
#include "app/scene_registry.h"
#include "app/screen_ops.h"
#include "app/review_ops.h"
#include "app/screenshot.h"
#include "app/script_port.h"
#include "app/script_runner.h"
#include "app/stage_ops.h"
#include "app/word_book_ops.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/data_folders.h"
#include "engine/platform/sdl_system.h"
#include "engine/platform/system_language.h"
#include "engine/platform/system_screen.h"
#include "engine/runner/sdl_window.h"
#include "screens/word_book/word_book_export.h"

namespace {

void addAllOps(ScriptRunner& runner, engine::Engine& engine) {
    addCoreOps(runner, engine);
    addAdOps(runner, engine);
    addStageOps(runner, engine);
    addScreenOps(runner, engine);
    addHomeOps(runner, engine);
    addWordBookOps(runner, engine);
    addReviewOps(runner, engine);
}

// Runs the script, if any; false when the script file cannot be read.
bool runScript(const CommandLine& options, engine::Engine& engine) {
    if (!options.script) return true;
    ScriptRunner runner;
    addAllOps(runner, engine);
    if (*options.script == "-") {
        runner.run(std::cin, std::cout);
        return true;
    }
    std::ifstream in(*options.script);
    if (!in) {
        std::cerr << "pellume: cannot read script " << *options.script << "\n";
        return false;
    }
    runner.run(in, std::cout);
    return true;
}

// --export-wordbook: no engine, no window; the file and one line that says where it went.
int exportWordBook(const std::string& file) {
    std::string error;
    if (!WordBookExport::write(file, error)) {
        std::cerr << "pellume: " << error << "\n";
        return 1;
    }
    std::cout << "pellume: wrote the word book to " << file << "\n";
    return 0;
}

int run(const CommandLine& options, engine::Engine& engine) {
    if (options.screenshot || options.headless) recordBrowserOpens();
    if (options.screenshot) {
        // Pointer positions of the script are pixels of the picture.
        engine::SystemScreen::setSize({float(kScreenshotWidth), float(kScreenshotHeight)});
        // Like the window, the picture starts on the home screen; a script may go elsewhere.
        engine.scenes().loadScene(firstSceneName());
        engine.step();
        if (!runScript(options, engine)) return 2;
        return renderScreenshot(engine, *options.screenshot) ? 0 : 1;
    }
    if (options.headless) {
        if (!options.script) {
            std::cerr << "pellume: --headless needs --script FILE (or - for standard input)\n";
            return 2;
        }
        return runScript(options, engine) ? 0 : 2;
    }
    engine.scenes().loadScene(firstSceneName());
    openScriptPort(engine, [&engine](ScriptRunner& runner) { addAllOps(runner, engine); });
    engine::WindowOptions window;
    window.title = "Pellume";
    return engine::runWindowed(engine, window);
}

}  // namespace

int main(int argc, char** argv) {
    engine::DataFolders::setAppName(kAppFolderName);
    engine::sdl::connectSystemServices();
    std::string error;
    auto options = CommandLine::parse({argv + 1, argv + argc}, error);
    if (!options) {
        std::cerr << "pellume: " << error << "\n" << CommandLine::usage();
        return 2;
    }
    if (options->help) {
        if (options->lang) engine::SystemLanguage::setOverride(options->lang);
        std::cout << CommandLine::helpText(engine::SystemLanguage::isJapanese());
        return 0;
    }
    if (options->version) {
        std::cout << CommandLine::versionLine();
        return 0;
    }
    applyCommandLine(*options);
    if (options->exportWordbook) {
        const int status = exportWordBook(*options->exportWordbook);
        shutdownGame();
        return status;
    }

    engine::EngineSettings settings;
    if (options->seed) settings.seed = *options->seed;
    engine::Engine engine(settings);
    connectEngine(engine);
    registerAllScenes(engine);

    const int status = run(*options, engine);
    shutdownGame();
    return status;
}
