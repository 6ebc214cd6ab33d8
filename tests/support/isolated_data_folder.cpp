// Linked into every test program: each test process gets a data folder of its
// own, so no test reads or writes the player's real progress and test
// processes running side by side never share a store file.
#include <cstdlib>
#include <filesystem>

#include "app/app_setup.h"
#include "engine/platform/data_folders.h"
#include "support/test_folder.h"

namespace {

struct IsolatedDataFolder {
    // The process folder goes away when the process ends, and the dictionary
    // copy each process installs here with it.
    IsolatedDataFolder() {
        const std::filesystem::path folder = test_support::processFolder() / "data-home";
        ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
        engine::DataFolders::setAppName(kAppFolderName);
        engine::DataFolders::setWritable(folder / kAppFolderName);
    }
};

const IsolatedDataFolder isolatedDataFolder;

}  // namespace
