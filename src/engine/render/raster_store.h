#pragma once
// Rasters of large vector pictures kept in the data folder between runs, so a
// start-up does not rasterise its backgrounds again (a full-screen SVG takes
// tens of milliseconds; reading its pixels back, about one).
//
// A raster is keyed by the picture file's bytes (a changed picture is
// rasterised anew) and its size. Files are written whole under a temporary
// name and renamed, so a reader never sees half a file; one that does not
// read back whole with the header it should have, or whose pixels no longer
// match the checksum kept with them, is ignored and replaced.
// The folder is kept under a size: the rasters used longest ago go first.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class RasterStore {
public:
    static constexpr std::uintmax_t kDefaultCapacity = 64u << 20;
    // Smaller rasters are quick to make: not worth a file.
    static constexpr long long kMinArea = 100 * 100;

    explicit RasterStore(std::filesystem::path folder, std::uintmax_t capacity = kDefaultCapacity);

    // The process's store: "raster_cache" in the writable data folder; null when turned off.
    static RasterStore* shared();
    static void setEnabled(bool enabled);

    // Straight-alpha ARGB8888 pixels; the rasteriser may round the size it was asked for.
    struct Raster {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> pixels;
    };

    // The raster of `source` (the picture file's bytes) made when asked for `asked`, if stored.
    std::optional<Raster> load(std::string_view source, std::pair<int, int> asked);
    // Keeps it (`pitch` in pixels; `abgr`: red and blue come swapped); false, quietly,
    // when the file could not be written.
    bool save(std::string_view source, std::pair<int, int> asked, int width, int height, const std::uint32_t* argb,
              int pitch, bool abgr = false);

    const std::filesystem::path& folder() const { return folder_; }
    static std::uint64_t hash(std::string_view bytes);

private:
    std::filesystem::path fileFor(std::uint64_t key, std::pair<int, int> asked) const;
    void trim();

    std::filesystem::path folder_;
    std::uintmax_t capacity_;
};

}  // namespace engine
