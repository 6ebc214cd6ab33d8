#pragma once
// Resources by path without extension: "CSV/StageListData" finds
// <root>/CSV/StageListData.csv or .txt. Roots are searched in order: the
// overlay given with --resources first, then the shipped resources, then the
// content generated at build time (dictionary, sounds).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
public:
    // Text resources try these extensions in order (the bare name last).
    static constexpr std::string_view kTextExtensions[] = {".csv", ".txt", ".json", ""};

    static void setRoots(std::vector<std::filesystem::path> roots);
    static const std::vector<std::filesystem::path>& roots();
    // Puts a folder in front of every other root: a path found there wins.
    static void setOverlay(const std::filesystem::path& overlay);
    // The shipped and generated folders, without any overlay: those of an
    // installed game beside its binary when there are any, else this build's.
    static std::vector<std::filesystem::path> defaultRoots();
    // <prefix>/share/<app name>/{resources,generated} for a binary in <prefix>/bin,
    // when that folder exists: an installed game finds its files wherever the
    // prefix was moved to.
    static std::optional<std::vector<std::filesystem::path>> installedRoots(const std::filesystem::path& binaryDir);

    // First root holding path + one of the extensions.
    static std::optional<std::filesystem::path> find(std::string_view path,
                                                     const std::vector<std::string_view>& extensions);
    // A file by its exact name relative to a root ("ejdict.sqlite3").
    static std::optional<std::filesystem::path> findFile(std::string_view name);
    // Whole text of a text resource; nothing (and a log line) when it is missing.
    static std::optional<std::string> loadText(std::string_view path);
};

}  // namespace engine
