// Rasters kept between runs: read back exactly, never wrong, the folder kept small.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/data_folders.h"
#include "engine/render/raster_store.h"
#include "engine/render/sdl_offscreen.h"
#include "engine/render/sdl_picture_cache.h"
#include "engine/render/sprites.h"
#include "render_fixture.h"
#include "support/test_folder.h"

namespace {

namespace fs = std::filesystem;
using engine::RasterStore;

// Gives each test a cache folder that starts and ends missing, so a raster kept by one test can't
// be found by the next.
class RasterStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEcho(false);
        folder = test_support::ownFolder("raster_store") / "cache";
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // No two pixels of one raster are equal, as 40503 is odd and unsigned arithmetic wraps at
    // 2^32, so a shifted or swapped pixel shows in a comparison.
    static std::vector<std::uint32_t> pattern(int w, int h, std::uint32_t seed) {
        std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
        for (std::size_t i = 0; i < px.size(); ++i) px[i] = seed * 2654435761u + static_cast<std::uint32_t>(i) * 40503u;
        return px;
    }
    std::vector<fs::path> files() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path());
        return out;
    }

    fs::path folder;
};

TEST_F(RasterStoreTest, KeepsARasterPerPictureAndSize) {
    RasterStore store(folder);
    const auto px = pattern(30, 20, 1);
    EXPECT_FALSE(store.load("<svg a/>", {30, 20}).has_value());
    // The arguments are the picture's source text, the size asked for, the raster's own width and
    // height, its pixels and the pitch counted in pixels.
    ASSERT_TRUE(store.save("<svg a/>", {30, 20}, 30, 20, px.data(), 30));

    const auto back = store.load("<svg a/>", {30, 20});
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->width, 30);
    EXPECT_EQ(back->height, 20);
    EXPECT_EQ(back->pixels, px);
    EXPECT_FALSE(store.load("<svg a/>", {31, 20}).has_value());  // another size
    EXPECT_FALSE(store.load("<svg b/>", {30, 20}).has_value());  // the picture changed

    // A rounded size from the rasteriser is kept under the size asked for; a pitch wider than the picture is packed.
    std::vector<std::uint32_t> wide(12 * 4, 7);
    ASSERT_TRUE(store.save("<svg c/>", {10, 4}, 10, 4, wide.data(), 12));
    EXPECT_EQ(store.load("<svg c/>", {10, 4})->pixels, std::vector<std::uint32_t>(40, 7));
}

TEST_F(RasterStoreTest, DamagedFilesAreIgnored) {
    RasterStore store(folder);
    const auto px = pattern(16, 16, 2);
    ASSERT_TRUE(store.save("<svg/>", {16, 16}, 16, 16, px.data(), 16));
    ASSERT_EQ(files().size(), 1u);  // no temporary file left behind
    const fs::path file = files().front();
    const auto full = fs::file_size(file);

    // Overwrites bytes in place: opening for both in and out doesn't truncate, so the length stays
    // the same and only the contents can give the damage away. The text is written up to its first
    // zero byte, so it must not hold one.
    const auto damagePixels = [&](std::uintmax_t offsetFromEnd, const char* bytes) {
        std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(static_cast<std::streamoff>(full - offsetFromEnd));
        f << bytes;
    };
    // The pixels are the tail of the file: 4 x 16 x 16 = 1024 bytes from the end is their first
    // byte, and 401 from the end is byte 623 of them, the last byte of pixel 155.
    for (std::uintmax_t at : {4u * 16 * 16, 4u * 100 + 1, 1u}) {  // first, a middle and the last pixel byte
        damagePixels(at, "\x5a");
        EXPECT_FALSE(store.load("<svg/>", {16, 16}).has_value()) << at;
        // Saving again makes the file whole, so each round tests one damaged byte by itself.
        ASSERT_TRUE(store.save("<svg/>", {16, 16}, 16, 16, px.data(), 16));
    }
    damagePixels(4u * 16 * 16, "\x01\x02\x03\x04\x05\x06\x07\x08");  // two whole pixels
    EXPECT_FALSE(store.load("<svg/>", {16, 16}).has_value());

    fs::resize_file(file, full - 4);  // cut short
    EXPECT_FALSE(store.load("<svg/>", {16, 16}).has_value());
    {
        std::ofstream grow(file, std::ios::binary | std::ios::app);
        grow << "12345678";  // longer than it should be
    }
    EXPECT_FALSE(store.load("<svg/>", {16, 16}).has_value());
    {
        std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(0);
        f << "JUNK";  // not ours
    }
    EXPECT_FALSE(store.load("<svg/>", {16, 16}).has_value());
    ASSERT_TRUE(store.save("<svg/>", {16, 16}, 16, 16, px.data(), 16));  // replaced whole
    EXPECT_EQ(store.load("<svg/>", {16, 16})->pixels, px);
}

TEST_F(RasterStoreTest, StaysUnderItsSizeDroppingWhatWasUsedLongestAgo) {
    const auto px = pattern(64, 64, 3);
    // Has to follow the store's own naming, the hash of the source as 16 hex digits and then the
    // size, since the test looks up single files to date them and to see which are gone.
    const auto fileOf = [&](const std::string& source) {
        char name[64];
        std::snprintf(name, sizeof name, "%016llx_64x64.raster",
                      static_cast<unsigned long long>(RasterStore::hash(source)));
        return folder / name;
    };
    RasterStore probe(folder);
    ASSERT_TRUE(probe.save("probe", {64, 64}, 64, 64, px.data(), 64));
    const std::uintmax_t one = fs::file_size(fileOf("probe"));
    // Removed so that it doesn't count towards the limit of the store under test, which uses the
    // same folder.
    fs::remove(fileOf("probe"));

    RasterStore store(folder, one * 9 / 2);  // room for four and a half
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(store.save("pic" + std::to_string(i), {64, 64}, 64, 64, px.data(), 64));
    // Last used: pic1 longest ago, then pic2, pic3; pic0 is read again now.
    int hours = 14;
    // pic0 to pic3 become 14, 13, 12 and 11 hours old. The times are set by hand because saves
    // made moments apart would be too close to order reliably.
    for (const char* name : {"pic0", "pic1", "pic2", "pic3"})
        fs::last_write_time(fileOf(name), fs::file_time_type::clock::now() - std::chrono::hours(hours--));
    // The load has to refresh pic0's file time; without that pic0, at 14 hours, would be the
    // oldest and go first.
    ASSERT_TRUE(store.load("pic0", {64, 64}).has_value());
    ASSERT_TRUE(store.save("pic4", {64, 64}, 64, 64, px.data(), 64));  // five: over the limit

    std::uintmax_t total = 0;
    for (const auto& f : files()) total += fs::file_size(f);
    EXPECT_LE(total, one * 9 / 2);
    EXPECT_FALSE(fs::exists(fileOf("pic1")));
    // Dropping pic1 alone would leave four files, already under four and a half. pic2 is expected
    // to go as well, so the store clears more than the bare excess.
    EXPECT_FALSE(fs::exists(fileOf("pic2")));
    EXPECT_TRUE(store.load("pic0", {64, 64}).has_value());
    EXPECT_TRUE(store.load("pic3", {64, 64}).has_value());
    EXPECT_TRUE(store.load("pic4", {64, 64}).has_value());
}

TEST_F(RasterStoreTest, AStartUpAfterTheFirstReadsLargePicturesBack) {
    const fs::path before = engine::DataFolders::writable();
    engine::DataFolders::setWritable(folder);
    const auto draw = [](engine::SdlOffscreen& p) {
        engine::Sprites::clear();  // as a new process would
        const engine::Sprite panel = engine::Sprites::get("UI/popup_panel");
        engine::SpriteDraw d;
        d.sprite = &panel;
        d.dest = {10, 10, 200, 230};
        p.device().clear(engine::Color::black());
        p.device().drawSprite(d);
        p.flush();
    };
    // Three separate screens stand for three runs: the first leaves a raster on disk, the second
    // finds it whole, the third finds it damaged.
    engine::SdlOffscreen first(220, 250), second(220, 250), third(220, 250);
    draw(first);
    std::vector<fs::path> kept;
    for (const auto& e : fs::directory_iterator(folder / "raster_cache")) kept.push_back(e.path());
    ASSERT_EQ(kept.size(), 1u);
    // the second draw reads the kept raster back (a read marks it as just used)
    fs::last_write_time(kept.front(), fs::file_time_type::clock::now() - std::chrono::hours(5));
    draw(second);
    EXPECT_GT(fs::last_write_time(kept.front()), fs::file_time_type::clock::now() - std::chrono::hours(1));
    for (int y = 0; y < 250; y += 3)
        for (int x = 0; x < 220; x += 3) ASSERT_EQ(first.pixel(x, y), second.pixel(x, y)) << x << "," << y;

    // Kept pixels damaged between runs (painted blue here) are found out and the picture is rasterised anew.
    const auto size = fs::file_size(kept.front());
    {
        std::fstream f(kept.front(), std::ios::binary | std::ios::in | std::ios::out);
        const std::uint32_t blue = 0xFF0000FF;
        constexpr std::uintmax_t kPixels = 200 * 220;  // fewer than the raster has: the last ones
        // Starts 44000 x 4 = 176000 bytes before the end, so the write stops exactly at the end
        // and the length doesn't change; only a check of the contents can notice.
        f.seekp(static_cast<std::streamoff>(size - kPixels * 4));
        for (std::uintmax_t i = 0; i < kPixels; ++i) f.write(reinterpret_cast<const char*>(&blue), 4);
    }
    draw(third);
    // A point near the middle of the picture, which spans 10 to 210 across and 10 to 240 down; it
    // would be blue if the damaged pixels were used.
    EXPECT_FALSE(colorNear(third.pixel(110, 120), engine::Color{0, 0, 1, 1}));
    for (int y = 0; y < 250; y += 3)
        for (int x = 0; x < 220; x += 3) ASSERT_EQ(first.pixel(x, y), third.pixel(x, y)) << x << "," << y;
    std::uint32_t last = 0;
    {
        // The last four bytes were painted blue above and stay so unless the file is written
        // again.
        std::ifstream f(kept.front(), std::ios::binary);
        f.seekg(-4, std::ios::end);
        f.read(reinterpret_cast<char*>(&last), 4);
    }
    EXPECT_NE(last, 0xFF0000FFu) << "the damaged file is replaced by the new raster";
    engine::DataFolders::setWritable(before);
}

}  // namespace
