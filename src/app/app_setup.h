#pragma once
// Start-up shared by every way of running the game: folders, store, clocks,
// language. The windowed, headless and screenshot runs differ only after it.
#include "app/command_line.h"

namespace engine {
class Engine;
}

// Applies the command line to the platform layer (data folder, resource
// overlay, language) and opens the preference store.
void applyCommandLine(const CommandLine& options);
inline constexpr const char* kLogFileName = "pellume.log";
// The game's folder name: its data folder ($XDG_DATA_HOME/pellume) and an
// installed copy's share/pellume. Given to the platform layer first thing.
// The build's PELLUME_APP_FOLDER, which the browser page reads too.
#ifndef PELLUME_APP_FOLDER
#error "PELLUME_APP_FOLDER comes from the build: link pellume_app"
#endif
inline constexpr const char* kAppFolderName = PELLUME_APP_FOLDER;

// Wires the game's static helpers to this engine (clock for time stamps).
void connectEngine(engine::Engine& engine);

// Flushes and closes the store (a normal exit keeps everything).
void shutdownGame();
