#pragma once
// The per-user writable data folder: the preference store and the installed
// copy of the dictionary live here. --data-dir overrides it.
#include <filesystem>

namespace engine {

class DataFolders {
public:
    // $XDG_DATA_HOME/pellume, else ~/.local/share/pellume, else ./pellume-data.
    static std::filesystem::path defaultWritable();
    static void setWritable(const std::filesystem::path& folder);
    // Created on first use.
    static const std::filesystem::path& writable();
    // Files in the writable folder changed (a store flush): a browser copies
    // the folder to its lasting storage now; a desktop has nothing to do.
    static void changed();
};

}  // namespace engine
