#pragma once
// A finished temporary file takes the place of its target in one rename, so a
// reader sees the old file or the new one, never half of it.
#include <filesystem>
#include <string>

namespace engine {

// Renames temp over target; on failure removes temp, sets error and returns false.
bool replaceWithTemp(const std::filesystem::path& temp, const std::filesystem::path& target, std::string& error);

}  // namespace engine
