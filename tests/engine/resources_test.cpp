/*
 * Checks how Resources turns a relative name into a file by searching an ordered list of root
 * folders. The fixture builds two small trees, shipped and overlay, below one base folder, and the
 * tests choose which of them are searched, and in what order, through setRoots. The roots are
 * static state that outlives a test, so the teardown puts the default ones back.
 */
#include "engine/platform/resources.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/log.h"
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
        // Tests start with the shipped folder alone. Those that need the overlay put it in front
        // themselves.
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
    // stage1 exists in the shipped folder only, so the search has to go on after the overlay
    // misses.
    EXPECT_EQ(Resources::loadText("CSV/stage1"), "txt");
    EXPECT_EQ(Resources::findFile("ejdict.sqlite3"), shipped / "ejdict.sqlite3");
}

TEST_F(ResourcesTest, PathsNeverLeaveTheirRoot) {
    // The file really exists one level above the roots, so a failed lookup comes from the path
    // rule and not from a missing file.
    write(base / "secret.txt", "no");
    EXPECT_FALSE(Resources::loadText("../secret"));
    // Joining a folder with an absolute path drops the folder in std::filesystem, so a plain join
    // would reach this file.
    EXPECT_FALSE(Resources::findFile((base / "secret.txt").string()));
}

// A link inside the overlay is followed only while its real file stays inside
// the overlay; one that leads elsewhere on the disk counts as absent there.
TEST_F(ResourcesTest, LinksInTheOverlayNeverLeadOutOfIt) {
    write(base / "secret.txt", "outside");
    fs::create_directories(base / "elsewhere");
    write(base / "elsewhere" / "stage5.csv", "outside");
    write(overlay / "CSV/real.csv", "inside");
    // The real file has to go first, because create_symlink fails when the name is taken.
    fs::remove(overlay / "CSV/StageListData.csv");
    fs::create_symlink(base / "secret.txt", overlay / "CSV/StageListData.csv");  // shipped has one
    fs::create_symlink(base / "secret.txt", overlay / "CSV/stage3.csv");         // shipped has none
    // A relative target is resolved from the folder that holds the link, so this one means
    // overlay/CSV/real.csv.
    fs::create_symlink("real.csv", overlay / "CSV/stage4.csv");
    // Here the link is a folder in the middle of the path, while the file at its end is an
    // ordinary one.
    fs::create_symlink(base / "elsewhere", overlay / "Linked");
    // From overlay/CSV the two steps up lead to base, so this relative link leaves the overlay as
    // well.
    fs::create_symlink("../../secret.txt", overlay / "CSV/stage6.csv");
    Resources::setRoots({overlay, shipped});
    engine::Log::setEcho(false);
    // Old lines are dropped so that the message looked for at the end must come from these
    // lookups.
    engine::Log::clear();

    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"CSV/StageListData", "shipped"},  // the next root's own file
        {"CSV/stage3", std::nullopt},
        {"CSV/stage4", "inside"},  // a link that stays inside is fine
        {"Linked/stage5", std::nullopt},
        {"CSV/stage6", std::nullopt},
    };
    for (const auto& [path, text] : cases) EXPECT_EQ(Resources::loadText(path), text) << path;
    EXPECT_TRUE(engine::Log::contains("leads out of its folder"));
}
