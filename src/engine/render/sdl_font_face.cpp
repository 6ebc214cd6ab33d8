#include "engine/render/sdl_font_face.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace engine {

namespace {

constexpr int kProbeSize = 32;

}  // namespace

bool SdlFontFace::load(const std::filesystem::path& file) {
    close();
#ifndef __EMSCRIPTEN__
    // Mapped: a font is a few megabytes, and a game reads only the glyphs it
    // shows (and the tables), so only those pages come into memory.
    if (const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
        struct stat st {};
        if (::fstat(fd, &st) == 0 && st.st_size > 0) {
            void* at = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (at != MAP_FAILED) {
                mapped_ = static_cast<const unsigned char*>(at);
                size_ = static_cast<std::size_t>(st.st_size);
            }
        }
        ::close(fd);
        if (mapped_) return true;
    }
#endif
    // Else in one read: start-up waits for it.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
    if (size > 0) {
        bytes_.resize(static_cast<std::size_t>(size));
        in.seekg(0);
        if (!in.read(reinterpret_cast<char*>(bytes_.data()), size)) bytes_.clear();
    }
    size_ = bytes_.size();
    return loaded();
}

void SdlFontFace::close() {
    for (auto& [size, open] : open_)
        if (open.font) TTF_CloseFont(open.font);
    open_.clear();
    known_.clear();
    bytes_.clear();
#ifndef __EMSCRIPTEN__
    if (mapped_) ::munmap(const_cast<unsigned char*>(mapped_), size_);
#endif
    mapped_ = nullptr;
    size_ = 0;
}

TTF_Font* SdlFontFace::at(int size) const {
    if (!loaded()) return nullptr;
    ++useClock_;
    auto it = open_.find(size);
    if (it != open_.end()) {
        it->second.lastUse = useClock_;
        return it->second.font;
    }
    if (open_.size() >= kOpenSizes) {
        // The size used longest ago is let go (a swelling letter passes through many). Its font is
        // resized rather than closed: opening the file again costs a hundred times more.
        auto victim = std::min_element(open_.begin(), open_.end(),
                                       [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
        TTF_Font* reused = victim->second.font;
        open_.erase(victim);
        if (reused && TTF_SetFontSize(reused, size) == 0) {
            open_.emplace(size, Open{reused, useClock_});
            return reused;
        }
        if (reused) TTF_CloseFont(reused);
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data(), static_cast<int>(size_));
    TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    open_.emplace(size, Open{f, useClock_});
    return f;
}

bool SdlFontFace::provides(char32_t cp) const {
    if (!loaded()) return false;
    const bool bmp = cp < 0x10000;
    if (bmp && !known_.empty() && known_[cp] != 0) return known_[cp] == 1;
    // Any open size will do: which glyphs a font has does not depend on its size.
    TTF_Font* f = open_.empty() ? at(kProbeSize) : open_.begin()->second.font;
    if (!f) f = at(kProbeSize);
    const bool has = f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp)) != 0;
    if (bmp) {
        if (known_.empty()) known_.assign(0x10000, 0);
        known_[cp] = has ? 1 : 2;
    }
    return has;
}

}  // namespace engine
