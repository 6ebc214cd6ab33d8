// The log file: every line, whatever the terminal shows, kept small by
// moving a full file aside to "<file>.1".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/log.h"

namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

TEST(LogFile, KeepsEveryLineAndRotatesWhenFull) {
    const fs::path dir = fs::path(::testing::TempDir()) / "log_file";
    // A log left over from an earlier run would break the exact comparison below, so the folder
    // starts out empty.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "pellume.log";
    engine::Log::setEcho(false);
    engine::Log::setFile(file.string(), 64);

    engine::Log::info("scene:HomeScenePortrait");
    engine::Log::warning("a warning");
    EXPECT_EQ(read(file), "scene:HomeScenePortrait\nwarning: a warning\n");

    // With their newlines the two lines above take 24 + 19 = 43 bytes and each line here adds 25.
    // The first one already brings the total to 68, past the limit of 64 given to setFile.
    for (int i = 0; i < 6; ++i) engine::Log::info("line " + std::to_string(i) + " of a long session");
    EXPECT_TRUE(fs::exists(dir / "pellume.log.1")) << "a full file is moved aside";
    // The extra 40 bytes leave room for one whole line of 25, so the check holds whether the size
    // is tested before or after a write.
    EXPECT_LE(fs::file_size(file), 64u + 40u) << "the current file stays small";
    EXPECT_NE(read(file).find("line 5 of a long session"), std::string::npos) << "the newest line is kept";
    EXPECT_TRUE(engine::Log::contains("scene:HomeScenePortrait")) << "tests still read every line";

    engine::Log::setFile("");
    engine::Log::info("not written");
    EXPECT_EQ(read(file).find("not written"), std::string::npos);
}

}  // namespace
