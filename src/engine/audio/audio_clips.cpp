/*
 * Finds sound files, reads their length from the header and hands them out as shared clips. get()
 * caches by path under a mutex, while fromFile() makes a new clip on each call. Both read only the
 * start of the file and leave the length at 0 when wavLength finds none.
 */
#include "engine/audio/audio_clips.h"

#include <atomic>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/resources.h"

namespace engine {

namespace {

const std::vector<std::string_view> kExtensions = {".wav", ".ogg"};

struct Library {
    std::mutex mutex;
    // less<> lets get() look up a string_view without building a string.
    std::map<std::string, std::shared_ptr<const ClipData>, std::less<>> clips;
};

Library& library() {
    static Library lib;
    return lib;
}

std::uint32_t le32(std::string_view s, std::size_t at) {
    std::uint32_t v = 0;
    // Goes from the highest byte down, so bytes 10 B1 02 00 give 0x0002B110, or 176400. The cast
    // keeps bytes above 127 from being sign-extended. The caller must make sure four bytes are
    // there.
    for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<std::size_t>(k)]);
    return v;
}

std::shared_ptr<const ClipData> load(std::string_view path) {
    static std::atomic<std::uint64_t> nextId{1};
    auto clip = std::make_shared<ClipData>();
    clip->id = nextId++;
    clip->path = std::string(path);
    const auto file = Resources::find(path, kExtensions);
    if (!file) {
        Log::warning("sound not found: \"" + std::string(path) + "\" (no .wav or .ogg under the resource folders); it stays silent");
        // The clip without a file is cached by get() too, so the warning comes once per path until
        // clear().
        return clip;
    }
    clip->file = *file;
    std::ifstream in(*file, std::ios::binary);
    std::string head(512, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than 512 bytes leaves the rest unread, so the buffer is cut to what arrived.
    head.resize(static_cast<std::size_t>(in.gcount()));
    if (const auto length = AudioClips::wavLength(head)) clip->length = *length;
    return clip;
}

}  // namespace

const std::string& AudioClip::path() const {
    static const std::string none;
    return data_ ? data_->path : none;
}

std::optional<double> AudioClips::wavLength(std::string_view h) {
    if (h.size() < 12 || h.substr(0, 4) != "RIFF" || h.substr(8, 4) != "WAVE") return std::nullopt;
    std::uint32_t byteRate = 0;
    std::size_t at = 12;
    while (at + 8 <= h.size()) {
        const std::string_view id = h.substr(at, 4);
        const std::uint32_t size = le32(h, at + 4);
        // The byte rate lies 8 bytes into the chunk's body, after its 8-byte header, so it takes
        // bytes at + 16 to at + 19.
        if (id == "fmt " && at + 20 <= h.size()) byteRate = le32(h, at + 16);
        if (id == "data") {
            if (byteRate == 0) return std::nullopt;
            // 352800 bytes of data at 176400 bytes a second last 2 s.
            return static_cast<double>(size) / byteRate;
        }
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

AudioClip AudioClips::fromFile(const std::filesystem::path& file) {
    static std::atomic<std::uint64_t> nextId{1ull << 40};  // apart from the library's ids
    auto clip = std::make_shared<ClipData>();
    clip->id = nextId++;
    clip->path = file.string();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::warning("sound not found: \"" + file.string() + "\"; it stays silent");
        return AudioClip(std::move(clip));
    }
    // Set only once the file has opened, since an empty file is what makes missing() true.
    clip->file = file;
    std::string head(512, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    if (const auto length = wavLength(head)) clip->length = *length;
    return AudioClip(std::move(clip));
}

AudioClip AudioClips::get(std::string_view path) {
    Library& lib = library();
    std::lock_guard lock(lib.mutex);
    auto it = lib.clips.find(path);
    // Loading happens under the lock, so two threads asking for one path share a single clip and
    // id.
    if (it == lib.clips.end()) it = lib.clips.emplace(std::string(path), load(path)).first;
    return AudioClip(it->second);
}

void AudioClips::clear() {
    Library& lib = library();
    std::lock_guard lock(lib.mutex);
    // Clips already handed out keep their data alive. The next get() of the same path makes a new
    // one with another id, which does not compare equal to the old.
    lib.clips.clear();
}

}  // namespace engine
