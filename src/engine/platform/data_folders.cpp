/*
 * Keeps the app name and the chosen data folder as process-wide state, and creates the folder when
 * it is asked for. Set the name first, because writable() fixes the default path on its first
 * call.
 */
#include "engine/platform/data_folders.h"

#include <cstdlib>
#include <optional>

#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// A static inside a function is built on first use, so callers do not depend on the initialisation
// order of globals.
std::optional<fs::path>& chosen() {
    static std::optional<fs::path> folder;
    return folder;
}

std::string& nameOfApp() {
    static std::string name = "app";
    return name;
}

}  // namespace

void DataFolders::setAppName(std::string name) { nameOfApp() = std::move(name); }

const std::string& DataFolders::appName() { return nameOfApp(); }

fs::path DataFolders::defaultWritable() {
    const std::string& name = appName();
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / name;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share" / name;
    return fs::current_path() / (name + "-data");
}

void DataFolders::setWritable(const fs::path& folder) { chosen() = folder; }

const fs::path& DataFolders::writable() {
    auto& folder = chosen();
    if (!folder) folder = defaultWritable();
    std::error_code ec;
    fs::create_directories(*folder, ec);
    // Failure is only logged; the path is returned anyway, and the next call tries again.
    if (ec) Log::error("cannot create the data folder " + folder->string() + ": " + ec.message());
    return *folder;
}

}  // namespace engine
