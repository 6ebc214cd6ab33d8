#include "engine/platform/resources.h"

#include <gtest/gtest.h>

#include <fstream>
#include "support/test_folder.h"

namespace fs = std::filesystem;
using engine::Resources;

class ResourcesTest : public ::testing::Test {
protected:
    fs::path base = test_support::ownFolder("resources_test");
    fs::path shipped = base / "shipped";
    fs::path overlay = base / "overlay";

    void SetUp() override {
        fs::remove_all(base);
        fs::create_directories(shipped / "CSV");
        fs::create_directories(overlay / "CSV");
        write(shipped / "CSV/StageListData.csv", "shipped");
        write(shipped / "CSV/stage1.txt", "txt");
        write(shipped / "ejdict.sqlite3", "db");
        write(overlay / "CSV/StageListData.csv", "overlay");
        Resources::setRoots({shipped});
    }
    void TearDown() override { Resources::setRoots(Resources::defaultRoots()); }

    static void write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }
};

TEST_F(ResourcesTest, FindsTextByPathWithoutExtension) {
    EXPECT_EQ(Resources::loadText("CSV/StageListData"), "shipped");
    EXPECT_EQ(Resources::loadText("CSV/stage1"), "txt");
    EXPECT_FALSE(Resources::loadText("CSV/stage2"));
}

TEST_F(ResourcesTest, OverlayWinsAndFallsBack) {
    Resources::setRoots({overlay, shipped});
    EXPECT_EQ(Resources::loadText("CSV/StageListData"), "overlay");
    EXPECT_EQ(Resources::loadText("CSV/stage1"), "txt");
    EXPECT_EQ(Resources::findFile("ejdict.sqlite3"), shipped / "ejdict.sqlite3");
}

TEST_F(ResourcesTest, PathsNeverLeaveTheirRoot) {
    write(base / "secret.txt", "no");
    EXPECT_FALSE(Resources::loadText("../secret"));
    EXPECT_FALSE(Resources::findFile((base / "secret.txt").string()));
}
