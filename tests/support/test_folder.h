#pragma once
// Where a test may write. ctest runs every case as a process of its own, many
// at once, and builds of the tree side by side run the same cases at the same
// time: a fixture written into a shared folder can be read half-written by
// another case. So each process gets a folder of its own, and each test a
// folder inside it.
#include <filesystem>
#include <string_view>

namespace test_support {

// A folder made for this process alone under the test temp folder (a unique
// name, created exclusively); removed with everything in it when the process ends.
const std::filesystem::path& processFolder();

// processFolder()/area/<suite>.<test>: created, and empty unless this test
// has written into it already.
std::filesystem::path ownFolder(std::string_view area);

}  // namespace test_support
