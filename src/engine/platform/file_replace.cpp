/*
 * Swaps a finished file into place by renaming it.
 */
#include "engine/platform/file_replace.h"

namespace engine {

bool replaceWithTemp(const std::filesystem::path& temp, const std::filesystem::path& target, std::string& error) {
    std::error_code ec;
    std::filesystem::rename(temp, target, ec);
    if (!ec) return true;
    // The message is built first because remove overwrites ec.
    error = "cannot replace " + target.string() + " with " + temp.string() + ": " + ec.message();
    std::filesystem::remove(temp, ec);
    return false;
}

}  // namespace engine
