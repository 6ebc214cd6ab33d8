/*
 * Builds a throwaway install tree on disk and checks that the resource folders are found from the
 * binary's folder once the shared folder exists.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/platform/resources.h"

namespace fs = std::filesystem;
using engine::Resources;

// An installed game keeps its files in <prefix>/share/pellume beside <prefix>/bin.
TEST(InstalledResources, AreFoundBesideTheBinaryOnlyWhenInstalled) {
    // The process id keeps parallel runs apart, and the extra "usr" level lets one remove of the
    // parent clear everything.
    const fs::path prefix = fs::temp_directory_path() / ("installed_resources_test_" + std::to_string(::getpid())) / "usr";
    fs::remove_all(prefix.parent_path());
    fs::create_directories(prefix / "bin");
    EXPECT_FALSE(Resources::installedRoots(prefix / "bin")) << "a build tree has no share/pellume";

    fs::create_directories(prefix / "share/pellume/resources");
    auto roots = Resources::installedRoots(prefix / "bin");
    ASSERT_TRUE(roots);
    // Only the resources folder was created, yet the generated one is listed too.
    EXPECT_EQ(*roots, (std::vector<fs::path>{prefix / "share/pellume/resources", prefix / "share/pellume/generated"}))
        << "shipped content first, then what the build made";
    fs::remove_all(prefix.parent_path());
}
