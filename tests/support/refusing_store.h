#pragma once
// A store file whose writes the disk "refuses": a trigger aborts every insert,
// so each flush fails as on a full or read-only disk, until it is lifted.
#include <filesystem>

namespace test_support {

void refuseStoreWrites(const std::filesystem::path& storeFile, bool refuse);

}  // namespace test_support
