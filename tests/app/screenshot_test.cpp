// The off-screen picture of the real game: `pellume --screenshot` after a
// script, read back and checked by its pixels.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "support/test_folder.h"

namespace fs = std::filesystem;

namespace {

struct Rgb {
    int r, g, b;
};

class Picture {
public:
    explicit Picture(const fs::path& png) {
        SDL_Surface* loaded = IMG_Load(png.string().c_str());
        if (!loaded) return;
        surface_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
        SDL_FreeSurface(loaded);
    }
    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    Rgb at(int x, int y) const {
        auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
        return {row[x * 4], row[x * 4 + 1], row[x * 4 + 2]};
    }

private:
    struct Free {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    std::unique_ptr<SDL_Surface, Free> surface_;
};

bool warm(Rgb c) { return c.r > c.b + 10; }
bool sky(Rgb c) { return c.b > c.r + 10; }
bool outline(Rgb c) { return c.r < 130 && c.g < 100 && c.b < 80; }

class ScreenshotTest : public ::testing::Test {
protected:
    fs::path dir = test_support::ownFolder("screenshot");

    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir / "overlay/CSV");
        // One small level: a bird above CAT / DOG / SUN, four columns wide.
        write("overlay/CSV/StageListData.csv",
              "level,neko_sum,neko1,neko2,neko3,hand,m_letter,m_score,timeflg,time\n"
              "1,1,1,0,0,8,4,1600,0,999\n");
        write("overlay/CSV/stage1.csv", "+,*,+,+,\nC,A,T,+,\nD,O,G,+,\nS,U,N,+,");
    }

    void write(const std::string& path, const std::string& text) { std::ofstream(dir / path) << text; }

    Picture shoot(const std::string& name, const std::string& script) {
        write(name + ".jsonl", script);
        const fs::path png = dir / (name + ".png");
        const std::string command = std::string(PELLUME_PELLUME_EXE) + " --screenshot " + png.string() +
                                    " --script " + (dir / (name + ".jsonl")).string() + " --resources " +
                                    (dir / "overlay").string() + " --data-dir " + (dir / "data").string() +
                                    " --no-ads --lang en --seed 1 >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return Picture(png);
    }
};

constexpr const char* kLoad = "{\"op\":\"load\",\"scene\":\"GameScenePortrait\",\"level\":1}\n";
// Leaves the start window, closes the how-to-play popup level 1 opens, lets it shrink away.
constexpr const char* kStart =
    "{\"op\":\"touch\",\"screen\":[270,480]}\n{\"op\":\"step\",\"frames\":60}\n"
    "{\"op\":\"click\",\"object\":\"CloseButton\"}\n{\"op\":\"step\",\"frames\":60}\n";

// Screen pixels of 540 x 960 for a 720 x 1280 world: 0.75 px per unit, origin
// at the centre. Level 1's board (three letter columns of four, four rows) is
// drawn 1.5 times its size with its letters centred, so cell (1, 1) sits at
// world (0, -48.75), pixel (270, 517).
constexpr int kCellX = 270, kCellY = 517;
// A point of the sky between the board and the status bar.
constexpr int kSkyX = 100, kSkyY = 300;

}  // namespace

TEST_F(ScreenshotTest, StartWindowCoversTheStageUnderTheStatusBar) {
    Picture p = shoot("start", kLoad);
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p.width(), 540);
    EXPECT_EQ(p.height(), 960);
    EXPECT_TRUE(warm(p.at(kSkyX, kSkyY))) << "the start window's card lies over the sky";

    int outlinePixels = 0;  // the status bar's panels are drawn with dark outlines
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 540; x += 3) outlinePixels += outline(p.at(x, y));
    EXPECT_GT(outlinePixels, 200);
}

TEST_F(ScreenshotTest, BoardShowsOnceTheStageStarts) {
    Picture p = shoot("play", std::string(kLoad) + kStart);
    ASSERT_TRUE(p.ok());
    EXPECT_TRUE(sky(p.at(kSkyX, kSkyY))) << "the start window is gone";
    const Rgb block = p.at(kCellX, kCellY);
    EXPECT_TRUE(block.r > 230 && block.b < 215) << "a cream letter block at cell (1, 1): " << block.r << ","
                                                << block.g << "," << block.b;
}

TEST_F(ScreenshotTest, SelectedBlockTurnsBlue) {
    Picture p = shoot("selected", std::string(kLoad) + kStart + "{\"op\":\"touch\",\"cell\":[1,1]}\n{\"op\":\"step\",\"frames\":2}\n");
    ASSERT_TRUE(p.ok());
    EXPECT_TRUE(sky(p.at(kCellX, kCellY))) << "the selected block's picture is light blue";
}
