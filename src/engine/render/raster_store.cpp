/*
 * Keeps rasterised pictures on disk, so that a later run can read pixels instead of rasterising
 * again. A file is found by the hash of the source bytes and the size asked for, both in its name
 * and repeated in its header. load() accepts a file only if header, length and checksum agree, and
 * otherwise answers nothing, which tells the caller to rasterise. save() writes a temporary file,
 * renames it into place and then trims the folder. The file's write time serves as its time of
 * last use: load() renews it and trim() deletes the oldest first.
 */
#include "engine/render/raster_store.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "engine/platform/data_folders.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr char kMagic[4] = {'P', 'L', 'R', 'S'};
// Version 2 added the pixel checksum; files of version 1 are rasterised anew.
constexpr std::uint32_t kVersion = 2;
constexpr const char* kExtension = ".raster";

// Written and read as raw memory, so field order, sizes and byte order are the file format. Any
// change here needs a new kVersion, or old files would be misread.
struct Header {
    char magic[4];
    std::uint32_t version;
    std::uint32_t askedWidth, askedHeight;
    std::uint32_t width, height;
    std::uint64_t key;
    std::uint64_t pixelSum;  // PixelSum of the pixels as stored
};

// A checksum of the stored pixels: four independent multiply-xor lanes, so it
// costs about what reading the pixels costs. Each step is one-to-one in the
// word it takes, so any one damaged word always changes the sum.
class PixelSum {
public:
    // May be called in pieces: n_ carries the position on, so save() adding row by row gets the
    // same sum as load() adding the whole picture at once.
    void add(const std::uint32_t* words, std::size_t count) {
        std::size_t i = 0;
        // Single steps until the position is a multiple of 4, since the fast loop below ties
        // words[i] to lane 0. After a row of 5 words the next call takes 3 words here.
        for (; i < count && (n_ & 3) != 0; ++i, ++n_) step(words[i]);
        // Local copies let the compiler keep the lanes in registers; they must be stored back
        // before step() is used again.
        std::uint64_t a = lane_[0], b = lane_[1], c = lane_[2], d = lane_[3];
        for (; i + 4 <= count; i += 4, n_ += 4) {
            a = (a ^ words[i]) * kPrime;
            b = (b ^ words[i + 1]) * kPrime;
            c = (c ^ words[i + 2]) * kPrime;
            d = (d ^ words[i + 3]) * kPrime;
        }
        lane_[0] = a, lane_[1] = b, lane_[2] = c, lane_[3] = d;
        for (; i < count; ++i, ++n_) step(words[i]);
    }
    std::uint64_t value() const {
        // Starting from the word count makes the length part of the sum.
        std::uint64_t h = n_;
        for (std::uint64_t l : lane_) h = (h ^ l) * kPrime;
        return h ^ (h >> 29);
    }

private:
    void step(std::uint32_t word) { lane_[n_ & 3] = (lane_[n_ & 3] ^ word) * kPrime; }

    static constexpr std::uint64_t kPrime = 1099511628211ull;
    std::uint64_t lane_[4] = {1469598103934665603ull, 0x9E3779B97F4A7C15ull, 0xC2B2AE3D27D4EB4Full,
                              0x165667B19E3779F9ull};
    std::uint64_t n_ = 0;
};

// Closes on early returns, where the result of fclose does not matter; save() closes by hand
// because there it does.
struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool enabled = true;

}  // namespace

RasterStore::RasterStore(fs::path folder, std::uintmax_t capacity) : folder_(std::move(folder)), capacity_(capacity) {}

// Null while the store is disabled, so callers must check. The folder is looked up on each call,
// and a change of it replaces the store, which ends the life of pointers returned earlier.
RasterStore* RasterStore::shared() {
    static std::unique_ptr<RasterStore> store;
    if (!enabled) return nullptr;
    const fs::path folder = DataFolders::writable() / "raster_cache";
    if (!store || store->folder() != folder) store = std::make_unique<RasterStore>(folder);
    return store.get();
}

void RasterStore::setEnabled(bool on) { enabled = on; }

// The result names files that outlive the program, so changing this function leaves existing files
// unfound. The unsigned char keeps bytes above 127 from being sign-extended.
std::uint64_t RasterStore::hash(std::string_view bytes) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

// Key 0xff asked at 64 x 32 gives "00000000000000ff_64x32.raster".
fs::path RasterStore::fileFor(std::uint64_t key, std::pair<int, int> asked) const {
    char name[64];
    std::snprintf(name, sizeof name, "%016llx_%dx%d%s", static_cast<unsigned long long>(key), asked.first, asked.second,
                  kExtension);
    return folder_ / name;
}

std::optional<RasterStore::Raster> RasterStore::load(std::string_view source, std::pair<int, int> asked) {
    const std::uint64_t key = hash(source);
    const fs::path path = fileFor(key, asked);
    File f(std::fopen(path.c_str(), "rb"));
    if (!f) return std::nullopt;
    Header h{};
    // Sides are limited to 16384 before the pixels are allocated, so a damaged header can ask for
    // 1 GiB at most.
    constexpr std::uint32_t kMaxSide = 1 << 14;
    if (std::fread(&h, sizeof h, 1, f.get()) != 1 || std::memcmp(h.magic, kMagic, 4) != 0 || h.version != kVersion ||
        h.key != key || h.askedWidth != static_cast<std::uint32_t>(asked.first) ||
        h.askedHeight != static_cast<std::uint32_t>(asked.second) || h.width < 1 || h.height < 1 ||
        h.width > kMaxSide || h.height > kMaxSide)
        return std::nullopt;
    Raster r{static_cast<int>(h.width), static_cast<int>(h.height), {}};
    r.pixels.resize(static_cast<std::size_t>(h.width) * h.height);
    // The file must end exactly after the pixels; one cut short or with extra bytes is refused.
    if (std::fread(r.pixels.data(), sizeof(std::uint32_t), r.pixels.size(), f.get()) != r.pixels.size() ||
        std::fgetc(f.get()) != EOF)
        return std::nullopt;
    PixelSum sum;
    sum.add(r.pixels.data(), r.pixels.size());
    if (sum.value() != h.pixelSum) return std::nullopt;  // damaged since it was kept: rasterised anew
    std::error_code ec;
    fs::last_write_time(path, fs::file_time_type::clock::now(), ec);  // recently used: kept longest
    return r;
}

// `pitch` counts pixels, not bytes, from one row to the next. Rows are stored without gaps and as
// ARGB, whichever order they come in, so load() needs no flag.
bool RasterStore::save(std::string_view source, std::pair<int, int> asked, int width, int height,
                       const std::uint32_t* argb, int pitch, bool abgr) {
    if (width < 1 || height < 1 || !argb) return false;
    std::error_code ec;
    // An error here is not checked, because opening the temporary file then fails and leads to the
    // false return.
    fs::create_directories(folder_, ec);
    const std::uint64_t key = hash(source);
    const fs::path path = fileFor(key, asked);
    static unsigned counter = 0;
    fs::path temp = path;
    // Process id and counter keep two writers of the same raster apart. The changed extension also
    // hides half-written files from trim().
    temp += ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
    bool ok = false;
    {
        File f(std::fopen(temp.c_str(), "wb"));
        if (f) {
            Header h{};
            std::memcpy(h.magic, kMagic, 4);
            h.version = kVersion;
            h.askedWidth = static_cast<std::uint32_t>(asked.first);
            h.askedHeight = static_cast<std::uint32_t>(asked.second);
            h.width = static_cast<std::uint32_t>(width);
            h.height = static_cast<std::uint32_t>(height);
            h.key = key;
            // the header goes first with a zero sum and is written again once the pixels are summed
            ok = std::fwrite(&h, sizeof h, 1, f.get()) == 1;
            std::vector<std::uint32_t> swapped(abgr ? static_cast<std::size_t>(width) : 0);
            PixelSum sum;
            for (int y = 0; ok && y < height; ++y) {
                const std::uint32_t* row = argb + static_cast<std::ptrdiff_t>(y) * pitch;
                if (abgr) {
                    // Swaps red and blue and leaves alpha and green: 0xFF112233 becomes
                    // 0xFF332211.
                    for (int x = 0; x < width; ++x)
                        swapped[x] = (row[x] & 0xFF00FF00) | ((row[x] >> 16) & 0xFF) | ((row[x] & 0xFF) << 16);
                    row = swapped.data();
                }
                // Summed after the swap, since load() sums the words as they stand in the file.
                sum.add(row, static_cast<std::size_t>(width));
                ok = std::fwrite(row, sizeof(std::uint32_t), static_cast<std::size_t>(width), f.get()) ==
                     static_cast<std::size_t>(width);
            }
            h.pixelSum = sum.value();
            ok = ok && std::fseek(f.get(), 0, SEEK_SET) == 0 && std::fwrite(&h, sizeof h, 1, f.get()) == 1;
            // fclose comes first in the test so that it runs even after a failure. It flushes the
            // buffer, so a full disk may show only here; release() keeps the File from closing it
            // a second time.
            ok = std::fclose(f.release()) == 0 && ok;
        }
    }
    if (ok) {
        // A rename within one folder replaces an older file in one step, so a reader sees either
        // the old raster or the complete new one.
        fs::rename(temp, path, ec);
        ok = !ec;
    }
    if (!ok) {
        fs::remove(temp, ec);
        return false;
    }
    trim();
    return true;
}

// Looks at the folder anew on each call, so files left by earlier runs or written by other
// processes count too.
void RasterStore::trim() {
    struct Entry {
        fs::path path;
        fs::file_time_type used;
        std::uintmax_t size;
    };
    std::vector<Entry> entries;
    std::uintmax_t total = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() != kExtension) continue;
        const std::uintmax_t size = it->file_size(ec);
        // Another process may have deleted the file since it was listed; it is passed over, and
        // increment() resets ec for the loop's test.
        if (ec) continue;
        entries.push_back({it->path(), it->last_write_time(ec), size});
        total += size;
    }
    if (total <= capacity_) return;
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.used < b.used; });
    // Down to three quarters, so that not every new raster trims again.
    for (const Entry& e : entries) {
        // With a capacity of 100, deleting starts above 100 and stops at 75 or less. Dividing
        // before multiplying avoids overflow for huge capacities.
        if (total <= capacity_ / 4 * 3) break;
        // Only files really removed lower the total, so a failed removal makes the loop go on to
        // the next oldest.
        if (fs::remove(e.path, ec)) total -= e.size;
    }
}

}  // namespace engine
