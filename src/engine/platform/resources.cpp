/*
 * Finds resource files by relative path in an ordered list of root folders and reads text
 * resources whole. The list is a single static, filled from defaultRoots() on first use and
 * replaced by setRoots() or setOverlay(). Lookups all go through find(), which refuses paths that
 * climb upwards and files whose links lead out of their root.
 */
#include "engine/platform/resources.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/log.h"
#include "engine/platform/data_folders.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

std::vector<fs::path>& rootList() {
    static std::vector<fs::path> roots = Resources::defaultRoots();
    return roots;
}

// A resource path never leaves its root: "../x" or an absolute path is refused.
bool isSafeRelative(std::string_view path) {
    fs::path p(path);
    if (p.empty() || p.is_absolute() || p.has_root_name()) return false;
    // Whole parts are compared, so "a..b" passes, while "a/../b" is refused although it would end
    // up inside the root.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

// The real file behind a candidate (every link followed) must lie inside the
// real folder of its root: a link in an overlay folder that points elsewhere
// on the disk is refused, and the search goes on in the next root.
bool staysInsideRoot(const fs::path& root, const fs::path& candidate) {
    std::error_code ec;
    const fs::path realRoot = fs::canonical(root, ec);
    if (ec) return false;
    const fs::path realFile = fs::canonical(candidate, ec);
    if (ec) return false;
    // Compares path parts, not characters: under the root /data/res, /data/res/a.txt uses up all
    // of the root's parts and passes, while /data/resx/a.txt differs at "resx".
    auto [r, f] = std::mismatch(realRoot.begin(), realRoot.end(), realFile.begin(), realFile.end());
    if (r == realRoot.end()) return true;
    // Remembers the refused candidates, so that repeated lookups log each of them once.
    static std::set<fs::path> told;
    if (told.insert(candidate).second)
        Log::error("resource " + candidate.string() + " leads out of its folder to " + realFile.string() +
                   ": refused");
    return false;
}

}  // namespace

std::vector<fs::path> Resources::defaultRoots() {
    std::error_code ec;
    // Linux's link to the running binary; where it cannot be read, the build's own folders are
    // used.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        if (auto installed = installedRoots(exe.parent_path())) return *installed;
    }
    return {fs::path(PELLUME_SOURCE_RESOURCES), fs::path(PELLUME_GENERATED_RESOURCES)};
}

std::optional<std::vector<fs::path>> Resources::installedRoots(const fs::path& binaryDir) {
    const fs::path share = binaryDir.parent_path() / "share" / DataFolders::appName();
    std::error_code ec;
    // Only "resources" decides. The generated folder is listed even when absent, and lookups there
    // simply find nothing.
    if (!fs::is_directory(share / "resources", ec)) return std::nullopt;
    return std::vector<fs::path>{share / "resources", share / "generated"};
}

void Resources::setRoots(std::vector<fs::path> roots) { rootList() = std::move(roots); }

const std::vector<fs::path>& Resources::roots() { return rootList(); }

void Resources::setOverlay(const fs::path& overlay) {
    // Starts from the defaults, not from the current list: a second overlay replaces the first,
    // and roots given to setRoots() are dropped.
    auto roots = defaultRoots();
    roots.insert(roots.begin(), overlay);
    setRoots(std::move(roots));
}

std::optional<fs::path> Resources::find(std::string_view path, const std::vector<std::string_view>& extensions) {
    if (!isSafeRelative(path)) return std::nullopt;
    // Roots are the outer loop, so a .txt in the overlay wins over a .csv of the same name in a
    // later root.
    for (const auto& root : rootList()) {
        for (auto ext : extensions) {
            fs::path candidate = root / (std::string(path) + std::string(ext));
            std::error_code ec;
            if (fs::is_regular_file(candidate, ec) && staysInsideRoot(root, candidate)) return candidate;
        }
    }
    return std::nullopt;
}

std::optional<fs::path> Resources::findFile(std::string_view name) { return find(name, {""}); }

std::optional<std::string> Resources::loadText(std::string_view path) {
    auto file = find(path, {std::begin(kTextExtensions), std::end(kTextExtensions)});
    if (!file) {
        Log::error("resource not found: " + std::string(path));
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        Log::error("resource cannot be read: " + file->string());
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file sets the fail bit on this stream, but str() still returns the empty text.
    text << in.rdbuf();
    return text.str();
}

}  // namespace engine
