// pellume: the game. With --headless --script it runs the automation seam
// without a window; see README.md for the options.
#include <fstream>
#include <iostream>

#include "app/app_setup.h"
#include "app/command_line.h"
#include "app/core_ops.h"
#include "app/script_runner.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace {

int runHeadless(const CommandLine& options, engine::Engine& engine) {
    ScriptRunner runner;
    addCoreOps(runner, engine);
    if (!options.script) {
        std::cerr << "--headless needs --script FILE (or - for standard input)\n";
        return 2;
    }
    if (*options.script == "-") {
        runner.run(std::cin, std::cout);
    } else {
        std::ifstream in(*options.script);
        if (!in) {
            std::cerr << "cannot read script " << *options.script << "\n";
            return 2;
        }
        runner.run(in, std::cout);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = CommandLine::parse({argv + 1, argv + argc}, error);
    if (!options) {
        std::cerr << "pellume: " << error << "\n" << CommandLine::usage();
        return 2;
    }
    if (options->help) {
        std::cout << CommandLine::usage();
        return 0;
    }
    // Script answers own standard output; diagnostics go to stderr.
    applyCommandLine(*options);

    engine::EngineSettings engineOptions;
    if (options->seed) engineOptions.seed = *options->seed;
    engine::Engine engine(engineOptions);
    connectEngine(engine);

    int status = 0;
    if (options->headless) {
        status = runHeadless(*options, engine);
    } else {
        std::cerr << "pellume: the window is not available in this build; use --headless --script FILE\n";
        status = 2;
    }
    shutdownGame();
    return status;
}
