#pragma once
// The per-user writable data folder: the preference store and the installed
// copy of the dictionary live here. --data-dir overrides it.
#include <filesystem>
#include <string>

namespace engine {

class DataFolders {
public:
    // The folder name the app keeps its files under (its own name), given
    // before any folder is asked for: the data folder and an installed game's
    // share/<name>. Until then "app".
    static void setAppName(std::string name);
    static const std::string& appName();
    // $XDG_DATA_HOME/<name>, else ~/.local/share/<name>, else ./<name>-data.
    static std::filesystem::path defaultWritable();
    static void setWritable(const std::filesystem::path& folder);
    // Created on first use.
    static const std::filesystem::path& writable();
    // Files in the writable folder changed (a store flush): a browser copies
    // the folder to its lasting storage now; a desktop has nothing to do.
    static void changed();
};

}  // namespace engine
