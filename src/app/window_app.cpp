/*
 * Runs the game in an SDL window. runWindowed starts SDL's video, makes the window, its renderer
 * and a shared Session, then hands the frame loop a callback that calls Session::step until it
 * returns false. A step feeds the waiting SDL events to the input, advances the engine by the
 * measured time and presents the picture. The drawing size, the system screen's size and the
 * pointer map must agree, so layout sets them together, once before the first frame and again when
 * the window changes size.
 */
#include "app/window_app.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/sdl_audio_device.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/sdl_input.h"
#include "engine/platform/frame_loop.h"
#include "engine/platform/system_screen.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/letterbox.h"
#include "engine/render/sdl_picture_cache.h"
#include "engine/render/sdl_render_device.h"
#include "engine/render/sdl_text_renderer.h"

namespace {

constexpr double kLongestFrame = 0.1;  // a stall (window drag, breakpoint) counts as this long

// Owns both SDL handles. The renderer goes before the window it draws into, and either may be null
// when its creation failed.
struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~Window() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

SDL_Renderer* makeRenderer(SDL_Window* window, bool vsync) {
    const Uint32 sync = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    // Falls through to software drawing when no accelerated renderer can be had. That fallback
    // does not ask for vsync, and it may return null too, which the caller has to test.
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | sync)) return r;
    engine::Log::warning(std::string("no accelerated renderer (") + SDL_GetError() + "); drawing in software");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// Fits the game's screen into the window's drawable area; updates everything that depends on it.
void layout(const Window& w, engine::SdlRenderDevice& device, engine::PointerMap& map) {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    // The window's size is in the units of pointer events, the output size in pixels. On a
    // high-density display they differ, for example 400 against 800, so the pointer map gets both.
    SDL_GetWindowSize(w.window, &ww, &wh);
    SDL_GetRendererOutputSize(w.renderer, &dw, &dh);
    if (ww < 1 || wh < 1 || dw < 1 || dh < 1) return;  // minimised
    const engine::Vec2 drawable{static_cast<float>(dw), static_cast<float>(dh)};
    const engine::Rect box = engine::letterboxPixels(drawable, engine::kPortraitScreen);
    const SDL_Rect viewport{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.w),
                            static_cast<int>(box.h)};
    SDL_RenderSetViewport(w.renderer, &viewport);
    device.setSize(box.size());
    engine::SystemScreen::setSize(box.size());
    map = {{static_cast<float>(ww), static_cast<float>(wh)}, drawable, box};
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
    // Members are destroyed in reverse order, so frame and device go before the Window whose
    // renderer they draw with. Keep w declared ahead of them.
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

    // One frame: events, a step, the picture; false once the window closed.
    bool step() {
        // A maxFrames of 0 means no limit. With 3, three calls run a frame and the fourth returns
        // false before it touches events or the engine.
        if (maxFrames > 0 && frames >= maxFrames) return false;
        ++frames;
        bool running = true;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            // Quitting only clears the flag: this last frame is still stepped and presented before
            // the loop hears false.
            if (e.type == SDL_QUIT) running = false;
            else if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                                   e.window.event == SDL_WINDOWEVENT_RESIZED))
                layout(w, *device, map);
            else if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
                device->pictures().clear();  // their textures are gone
                device->texts().clear();
            } else
                input.feed(engine.input(), e, map);
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        // Counter ticks times seconds per tick give seconds. A stall of 2 s advances the game by
        // 0.1 s only, and since last moves to now, the remainder is dropped rather than caught up
        // later.
        const double dt = std::min(kLongestFrame, static_cast<double>(now - last) * tick);
        last = now;
        engine.step(dt);
        SDL_RenderPresent(w.renderer);
        if (!synced && !engine::FrameLoop::paced()) {
            // No vsync (software renderer): keep to the display's pace instead of spinning.
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) * tick;
            // At 60 Hz the pace is about 16.67 ms. A frame that took 5 ms leaves 11.67 ms, which
            // the cast cuts to a delay of 11 ms.
            if (spent < pace) SDL_Delay(static_cast<Uint32>((pace - spent) * 1000));
        }
        return running;
    }
};

}  // namespace

int runWindowed(engine::Engine& engine, const WindowOptions& options) {
    // Keeps SDL from also reporting a mouse click as a touch, which would make one press arrive
    // twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::Log::error(std::string("no window: the video system failed to start (") + SDL_GetError() +
                           "); run with --headless or --screenshot instead");
        return 1;
    }
    int exitCode = 0;
    {
        // The inner block lets go of this function's hold on the session before the video
        // subsystem is shut down below.
        auto session = std::make_shared<Session>(engine);
        Window& w = session->w;
        w.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    std::max(1, options.width), std::max(1, options.height),
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (w.window) w.renderer = makeRenderer(w.window, options.vsync);
        // A failed window leaves the renderer null as well, so this one test covers both failures.
        if (!w.renderer) {
            engine::Log::error(std::string("no window could be made (") + SDL_GetError() +
                               "); run with --headless or --screenshot instead");
            exitCode = 1;
        } else {
            if (options.sound) {
                if (auto audio = engine::SdlAudioDevice::open()) engine::Audio::use(std::move(audio));
            }
            SDL_RendererInfo info;
            // Asks the renderer what it really got, since vsync may have been requested and not
            // granted. Session::step does its own waiting when this is false.
            session->synced =
                SDL_GetRendererInfo(w.renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
            session->pace = 1.0 / refreshRate(w.window);
            session->device = std::make_unique<engine::SdlRenderDevice>(w.renderer, engine::SystemScreen::size());
            session->frame = std::make_unique<engine::FrameRenderer>(engine, *session->device);
            session->maxFrames = options.maxFrames;
            // Needs the device made above, because it passes the box's size on to it.
            layout(w, *session->device, session->map);
            // Read last, so the time spent on setting up does not count as part of the first
            // frame.
            session->last = SDL_GetPerformanceCounter();
            session->tick = 1.0 / static_cast<double>(SDL_GetPerformanceFrequency());
            engine::FrameLoop::run([session] { return session->step(); });
            engine::Audio::use(nullptr);
        }
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return exitCode;
}
