// Linked into every test program: each test process gets a data folder of its
// own, so no test reads or writes the player's real progress and test
// processes running side by side never share a store file.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/data_folders.h"

namespace {

struct IsolatedDataFolder {
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("pellume-test-data-" + std::to_string(::getpid()));

    IsolatedDataFolder() {
        std::filesystem::remove_all(folder);
        ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
        engine::DataFolders::setWritable(folder / "pellume");
    }
    // Each process installs its own dictionary copy: remove it when done.
    ~IsolatedDataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

const IsolatedDataFolder isolatedDataFolder;

}  // namespace
