// art_preview: renders the game's SVG pictures through SDL_image (the same
// reader the game uses), so what you see here is what the game will show.
//
//   art_preview [--scale S] OUT_DIR FILE.svg...        one PNG per picture
//   art_preview --sheet OUT.png [--cols N] [--cell PX] [--bg RRGGBB] FILE.svg...
//                                                       all pictures on one sheet
//   art_preview --scene OUT.png [--size WxH] FILE.svg@X,Y[,ALPHA]...
//                       a mock screen: each picture centred at world point (X, Y),
//                       origin at the screen centre, y up (as the game places them)
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The output fields also choose the mode: a scene path wins over a sheet path, and with neither
// set the pictures go to outDir one by one.
struct Options {
    std::string sheet;
    std::string scene;
    int width = 720, height = 1280;
    std::string outDir;
    double scale = 1.0;
    int cols = 8;
    int cell = 128;
    Uint32 background = 0x7fa7c8;
    std::vector<std::string> files;
};

// Returns 2 so that main can pass it on as the exit code, distinct from the 1 that means some
// picture failed.
int usage() {
    std::fprintf(stderr,
                 "usage: art_preview [--scale S] OUT_DIR FILE.svg...\n"
                 "       art_preview --sheet OUT.png [--cols N] [--cell PX] [--bg RRGGBB] FILE.svg...\n"
                 "       art_preview --scene OUT.png [--size WxH] FILE.svg@X,Y[,ALPHA]...\n");
    return 2;
}

// Arguments are read left to right, and the first bare one becomes outDir unless a sheet or scene
// was already named. The mode flag must therefore come before the pictures.
bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Steps i past the value it returns. At the end of the line it gives null, the flag's
        // branch fails, and the flag falls through to the test for leading dashes, which refuses
        // it.
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (a == "--sheet" && (v = next())) o.sheet = v;
        else if (a == "--scene" && (v = next())) o.scene = v;
        else if (a == "--size" && (v = next())) std::sscanf(v, "%dx%d", &o.width, &o.height);
        else if (a == "--scale" && (v = next())) o.scale = std::atof(v);
        else if (a == "--cols" && (v = next())) o.cols = std::max(1, std::atoi(v));
        else if (a == "--cell" && (v = next())) o.cell = std::max(8, std::atoi(v));
        else if (a == "--bg" && (v = next())) o.background = static_cast<Uint32>(std::strtoul(v, nullptr, 16));
        else if (a.rfind("--", 0) == 0) return false;
        else if (o.sheet.empty() && o.scene.empty() && o.outDir.empty()) o.outDir = a;
        else o.files.push_back(a);
    }
    return !o.files.empty() && (!o.sheet.empty() || !o.scene.empty() || !o.outDir.empty());
}

// Loads an SVG at the given size (0, 0 keeps its nominal size); other formats
// (a PNG made earlier) load as they are and are scaled to the size asked for.
SDL_Surface* loadSvg(const std::string& path, int width, int height) {
    SDL_Surface* s = nullptr;
    if (std::filesystem::path(path).extension() == ".svg") {
        SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
        if (!rw) return nullptr;
        s = IMG_LoadSizedSVG_RW(rw, width, height);
        // The SVG loader does not close the stream, so it is closed here whether or not the load
        // worked.
        SDL_RWclose(rw);
    } else if ((s = IMG_Load(path.c_str())) && width > 0 && height > 0) {
        SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        // With blending off the blit copies the alpha channel as it is, instead of mixing the
        // picture into the empty surface.
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(s, nullptr, scaled, nullptr);
        SDL_FreeSurface(s);
        s = scaled;
    }
    if (!s) return nullptr;
    // Callers get one pixel format whatever was loaded, and they own the surface returned.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return rgba;
}

int renderEach(const Options& o) {
    std::filesystem::create_directories(o.outDir);
    int failures = 0;
    for (const auto& f : o.files) {
        SDL_Surface* s = loadSvg(f, 0, 0);
        // The first load tells the nominal size; the second draws the SVG afresh at the target
        // size, so it stays sharp. A 100x50 picture at scale 2 is loaded again as 200x100.
        if (s && o.scale != 1.0) {
            int w = static_cast<int>(s->w * o.scale), h = static_cast<int>(s->h * o.scale);
            SDL_FreeSurface(s);
            s = loadSvg(f, w, h);
        }
        if (!s) {
            std::fprintf(stderr, "%s: cannot render (%s)\n", f.c_str(), IMG_GetError());
            ++failures;
            continue;
        }
        // Only the file's stem is kept, so pictures from different folders need different names or
        // the later one overwrites the earlier.
        auto out = std::filesystem::path(o.outDir) / std::filesystem::path(f).stem();
        out += ".png";
        IMG_SavePNG(s, out.string().c_str());
        std::printf("%s %dx%d\n", out.string().c_str(), s->w, s->h);
        SDL_FreeSurface(s);
    }
    return failures ? 1 : 0;
}

int renderSheet(const Options& o) {
    int n = static_cast<int>(o.files.size());
    // Rows round up: 10 pictures in 8 columns give (10 + 7) / 8 = 2. parse guarantees at least one
    // picture, so cols is at least 1.
    int cols = std::min(o.cols, n), rows = (n + cols - 1) / cols, pad = 6;
    int step = o.cell + 2 * pad;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, cols * step, rows * step, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, (o.background >> 16) & 255, (o.background >> 8) & 255, o.background & 255));
    int failures = 0;
    for (int i = 0; i < n; ++i) {
        SDL_Surface* probe = loadSvg(o.files[i], 0, 0);
        if (!probe) {
            std::fprintf(stderr, "%s: cannot render (%s)\n", o.files[i].c_str(), IMG_GetError());
            ++failures;
            // The position comes from i, so a picture that fails leaves its cell blank and the
            // others keep their places.
            continue;
        }
        // The smaller ratio makes both sides fit: 200x100 in a 128 cell gives 0.64, hence 128x64.
        // The floor of 1 keeps a very thin picture from reaching a zero side.
        double fit = std::min(double(o.cell) / probe->w, double(o.cell) / probe->h);
        int w = std::max(1, int(probe->w * fit)), h = std::max(1, int(probe->h * fit));
        SDL_FreeSurface(probe);
        SDL_Surface* s = loadSvg(o.files[i], w, h);
        // Centres the picture in its padded cell. With 8 columns and a step of 140, a 128x64
        // picture at index 9 lands at x 140 + 6 = 146, y 140 + 6 + 32 = 178.
        SDL_Rect dst{(i % cols) * step + pad + (o.cell - w) / 2, (i / cols) * step + pad + (o.cell - h) / 2, w, h};
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(s, nullptr, sheet, &dst);
        SDL_FreeSurface(s);
    }
    IMG_SavePNG(sheet, o.sheet.c_str());
    std::printf("%s %dx%d (%d pictures)\n", o.sheet.c_str(), sheet->w, sheet->h, n);
    SDL_FreeSurface(sheet);
    return failures ? 1 : 0;
}

int renderScene(const Options& o) {
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, o.width, o.height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 40, 40, 40));
    int failures = 0;
    // Pictures are drawn in argument order, so later ones cover earlier ones.
    for (const auto& item : o.files) {
        // The last @ is the separator, so the path itself may contain one.
        auto at = item.rfind('@');
        double x = 0, y = 0, alpha = 1;
        // Two numbers are enough; alpha then stays 1.
        if (at == std::string::npos || std::sscanf(item.c_str() + at + 1, "%lf,%lf,%lf", &x, &y, &alpha) < 2) {
            std::fprintf(stderr, "%s: expected FILE.svg@X,Y[,ALPHA]\n", item.c_str());
            ++failures;
            continue;
        }
        std::string file = item.substr(0, at);
        SDL_Surface* s = loadSvg(file, 0, 0);
        if (!s) {
            std::fprintf(stderr, "%s: cannot render (%s)\n", file.c_str(), IMG_GetError());
            ++failures;
            continue;
        }
        // Turns a centre with y up into a top left corner with y down. On 720x1280, a 100x100
        // picture at (100, 200) goes to x 360 + 100 - 50 = 410, y 640 - 200 - 50 = 390.
        SDL_Rect dst{int(o.width / 2 + x - s->w / 2.0), int(o.height / 2 - y - s->h / 2.0), s->w, s->h};
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
        // Clamped before the cast, since a Uint8 cannot hold more than 255. This multiplies the
        // picture's own transparency.
        SDL_SetSurfaceAlphaMod(s, Uint8(std::clamp(alpha, 0.0, 1.0) * 255));
        SDL_BlitSurface(s, nullptr, screen, &dst);
        SDL_FreeSurface(s);
    }
    IMG_SavePNG(screen, o.scene.c_str());
    std::printf("%s %dx%d\n", o.scene.c_str(), o.width, o.height);
    SDL_FreeSurface(screen);
    return failures ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) return usage();
    if (!o.scene.empty()) return renderScene(o);
    return o.sheet.empty() ? renderEach(o) : renderSheet(o);
}
