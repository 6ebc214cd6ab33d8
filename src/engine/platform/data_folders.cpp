#include "engine/platform/data_folders.h"

#include <cstdlib>
#include <optional>

#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

std::optional<fs::path>& chosen() {
    static std::optional<fs::path> folder;
    return folder;
}

}  // namespace

fs::path DataFolders::defaultWritable() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "pellume";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/pellume";
    return fs::current_path() / "pellume-data";
}

void DataFolders::setWritable(const fs::path& folder) { chosen() = folder; }

const fs::path& DataFolders::writable() {
    auto& folder = chosen();
    if (!folder) folder = defaultWritable();
    std::error_code ec;
    fs::create_directories(*folder, ec);
    if (ec) Log::error("cannot create the data folder " + folder->string() + ": " + ec.message());
    return *folder;
}

}  // namespace engine
