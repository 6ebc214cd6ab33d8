/*
 * Makes one uniquely named folder on first use and hands out subfolders named after the running
 * test. The folder belongs to a function-local static, so its destructor deletes the tree at
 * normal exit.
 */
#include "support/test_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace test_support {
namespace {

struct ProcessFolder {
    fs::path path;
    // Taken at construction, so that a forked child, which inherits a copy of this object, can be
    // told from the maker.
    pid_t owner = ::getpid();

    ProcessFolder() {
        // mkdtemp() writes the unique name over the X's in place, so pattern must be writable and
        // holds the real path afterwards.
        std::string pattern = (fs::path(::testing::TempDir()) / "pellume-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a test folder from " + pattern);
        path = pattern;
    }
    // A forked child that ends normally must not take its parent's files along.
    ~ProcessFolder() {
        if (::getpid() != owner) return;
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

}  // namespace

const fs::path& processFolder() {
    static const ProcessFolder folder;
    return folder.path;
}

fs::path ownFolder(std::string_view area) {
    // Kept when no test is running, where current_test_info() is null.
    std::string name = "process";
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
        name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name)
        if (c == '/') c = '_';  // parameterised cases: Suite/Name.Case/0
    fs::path folder = processFolder() / area / name;
    fs::create_directories(folder);
    return folder;
}

}  // namespace test_support
