#include "engine/runner/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/sdl_audio_device.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/sdl_input.h"
#include "engine/platform/frame_loop.h"
#include "engine/platform/safe_area_insets.h"
#include "engine/platform/system_screen.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/sdl_picture_cache.h"
#include "engine/render/sdl_render_device.h"
#include "engine/render/sdl_text_renderer.h"

namespace engine {
namespace {

constexpr double kLongestFrame = 0.1;  // a stall (window drag, breakpoint) counts as this long

struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;  // the window's own renderer (a GPU), or the software renderer on `surface`
    SDL_Surface* surface = nullptr;    // the window surface the compositor draws on, without a GPU
    bool software() const { return surface != nullptr; }
    ~Window() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

// True when the machine plainly has no GPU to draw with, so GL would only be a
// software rasteriser: then the game's own compositor draws and GL is never loaded.
// PELLUME_RENDERER=software|gpu decides by hand.
bool noGpu() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    if (const char* choice = SDL_getenv("PELLUME_RENDERER")) return std::strcmp(choice, "software") == 0;
    if (const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return std::strcmp(driver, "software") == 0;
    if (const char* sw = SDL_getenv("LIBGL_ALWAYS_SOFTWARE"); sw && *sw && std::strcmp(sw, "0") != 0) return true;
#ifdef __linux__
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().rfind("render", 0) == 0 || entry.path().filename().string().rfind("card", 0) == 0)
            return false;
    return !std::filesystem::exists("/dev/nvidia0", error);
#else
    return false;
#endif
#endif
}

// True when the renderer draws with a CPU after all: SDL's software renderer, or GL on a software rasteriser.
bool drawsInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    if (!(info.flags & SDL_RENDERER_ACCELERATED) || std::strcmp(info.name, "software") == 0) return true;
    if (std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(0x1F01) : nullptr;  // GL_RENDERER
    if (!name) return false;
    const std::string gl(reinterpret_cast<const char*>(name));
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (gl.find(soft) != std::string::npos) return true;
    return false;
}

SDL_Renderer* makeRenderer(SDL_Window* window, bool vsync) {
    const Uint32 sync = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | sync)) return r;
    engine::Log::warning(std::string("no accelerated renderer (") + SDL_GetError() + "); drawing in software");
    return nullptr;
}

// The window surface and a software renderer on it (which holds the viewport); false when SDL gives none.
bool useWindowSurface(Window& w) {
    if (w.renderer) SDL_DestroyRenderer(w.renderer);
    w.renderer = nullptr;
    // SDL would otherwise show the surface through a GL texture, loading GL after all.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    w.surface = SDL_GetWindowSurface(w.window);
    if (w.surface) w.renderer = SDL_CreateSoftwareRenderer(w.surface);
    if (!w.renderer) {
        engine::Log::error(std::string("the window gives no surface to draw on (") + SDL_GetError() + ")");
        w.surface = nullptr;
        return false;
    }
    return true;
}

// Fits the game's screen into the window's drawable area; updates everything that depends on it.
void layout(const Window& w, engine::SdlRenderDevice& device, engine::PointerMap& map) {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(w.window, &ww, &wh);
    if (w.software())
        dw = w.surface->w, dh = w.surface->h;
    else
        SDL_GetRendererOutputSize(w.renderer, &dw, &dh);
    if (ww < 1 || wh < 1 || dw < 1 || dh < 1) return;  // minimised
    const engine::Vec2 drawable{static_cast<float>(dw), static_cast<float>(dh)};
    const engine::Rect box = device.fitPortrait(drawable);
    engine::SystemScreen::setSize(box.size());
    const engine::Vec2 window{static_cast<float>(ww), static_cast<float>(wh)};
    engine::SystemScreen::setSafeArea(engine::safeAreaOfPicture(engine::windowSafeAreaInsets(), window, drawable, box));
    map = {window, drawable, box};
}

int refreshRate(SDL_Window* window) {
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
    return 60;
}

// Everything the frames use, held by the frame loop: on the desktop until
// the window closes, in a browser for as long as the page lives.
struct Session {
    explicit Session(engine::Engine& e) : engine(e) {}
    engine::Engine& engine;
    Window w;
    std::unique_ptr<engine::SdlRenderDevice> device;
    std::unique_ptr<engine::FrameRenderer> frame;
    engine::PointerMap map;
    engine::SdlInput input;
    Uint64 last = 0;
    double tick = 0;
    double pace = 0;
    bool synced = false;
    int frames = 0;
    int maxFrames = 0;
    bool exposed = true;      // the whole window surface must be shown again
    bool openSound = false;   // after the first frame: finding an audio device can take a while
    double firstFrames = 0;   // seconds the first frames took, to tell whether vsync really waits
    std::vector<SDL_Rect> shown;

    // A new device (and frame renderer) on the window surface, which SDL makes anew on a resize.
    void attachSurface() {
        frame.reset();
        device.reset();
        if (!useWindowSurface(w)) return;
        device = std::make_unique<engine::SdlRenderDevice>(w.renderer, engine::SystemScreen::size(), std::nullopt,
                                                           w.surface);
        frame = std::make_unique<engine::FrameRenderer>(engine, *device);
        layout(w, *device, map);
        exposed = true;
    }
    void resized() {
        if (w.software())
            attachSurface();
        else
            layout(w, *device, map);
    }

    // Software: the compositor draws the frame into the window surface; only what changed goes to the screen.
    void presentSoftware() {
        device->flush();
        if (exposed) {
            SDL_UpdateWindowSurface(w.window);
            exposed = false;
            return;
        }
        shown.clear();
        for (const engine::PixelRect& d : device->damage())
            shown.push_back({d.x0, d.y0, d.x1 - d.x0, d.y1 - d.y0});
        if (!shown.empty()) SDL_UpdateWindowSurfaceRects(w.window, shown.data(), static_cast<int>(shown.size()));
    }

    // One frame: events, a step, the picture; false once the window closed.
    bool step() {
        if (maxFrames > 0 && frames >= maxFrames) return false;
        ++frames;
        bool running = true;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) running = false;
            else if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                                   e.window.event == SDL_WINDOWEVENT_RESIZED))
                resized();
            else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED)
                exposed = true;
            else if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
                device->pictures().clear();  // their textures are gone
                device->texts().clear();
            } else
                input.feed(engine.input(), e, map);
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const double dt = std::min(kLongestFrame, static_cast<double>(now - last) * tick);
        last = now;
        if (!device) return false;
        engine.step(dt);
        if (w.software())
            presentSoftware();
        else
            SDL_RenderPresent(w.renderer);
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) * tick;
        if (synced && frames <= 30) {
            // A renderer may claim vsync and not wait: 30 frames far quicker than the display says it is not.
            firstFrames += spent;
            if (frames == 30 && firstFrames < 30 * pace * 0.5) {
                synced = false;
                engine::Log::info("the display does not pace the frames; the game keeps to its rate itself");
            }
        }
        if (!synced && !engine::FrameLoop::paced() && spent < pace)
            SDL_Delay(static_cast<Uint32>((pace - spent) * 1000));  // keep to the display's pace instead of spinning
        if (openSound) {
            // Music started on the silent device moves over at its next frame; the
            // time spent finding the device counts neither as game time nor as pacing.
            openSound = false;
            if (auto audio = engine::SdlAudioDevice::open()) engine::Audio::use(std::move(audio));
            last = SDL_GetPerformanceCounter();
        }
        return running;
    }
};

}  // namespace

int runWindowed(Engine& engine, const WindowOptions& options) {
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::Log::error(std::string("no window: the video system failed to start (") + SDL_GetError() +
                           "); run with --headless or --screenshot instead");
        return 1;
    }
    int exitCode = 0;
    {
        auto session = std::make_shared<Session>(engine);
        Window& w = session->w;
        w.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    std::max(1, options.width), std::max(1, options.height),
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        bool software = noGpu();
        if (w.window && !software) {
            w.renderer = makeRenderer(w.window, options.vsync);
            software = !w.renderer || drawsInSoftware(w.renderer);
            if (software && w.renderer) engine::Log::info("the renderer draws without a GPU; the game's compositor draws instead");
        }
        if (w.window && software) useWindowSurface(w);
        if (!w.renderer) {
            engine::Log::error(std::string("no window could be made (") + SDL_GetError() +
                               "); run with --headless or --screenshot instead");
            exitCode = 1;
        } else {
            session->openSound = options.sound;
            SDL_RendererInfo info;
            session->synced = !w.software() && SDL_GetRendererInfo(w.renderer, &info) == 0 &&
                              (info.flags & SDL_RENDERER_PRESENTVSYNC);
            session->pace = 1.0 / refreshRate(w.window);
            session->maxFrames = options.maxFrames;
            if (w.software()) {
                session->attachSurface();
            } else {
                session->device = std::make_unique<engine::SdlRenderDevice>(w.renderer, engine::SystemScreen::size());
                session->frame = std::make_unique<engine::FrameRenderer>(engine, *session->device);
                layout(w, *session->device, session->map);
            }
            session->last = SDL_GetPerformanceCounter();
            session->tick = 1.0 / static_cast<double>(SDL_GetPerformanceFrequency());
            engine::FrameLoop::run([session] { return session->step(); });
            engine::Audio::use(nullptr);
        }
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return exitCode;
}

}  // namespace engine
