#include "app/window_app.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/sdl_audio_device.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/sdl_input.h"
#include "engine/platform/system_screen.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/letterbox.h"
#include "engine/render/sdl_picture_cache.h"
#include "engine/render/sdl_render_device.h"
#include "engine/render/sdl_text_renderer.h"

namespace {

constexpr double kLongestFrame = 0.1;  // a stall (window drag, breakpoint) counts as this long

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
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | sync)) return r;
    engine::Log::warning(std::string("no accelerated renderer (") + SDL_GetError() + "); drawing in software");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// Fits the game's screen into the window's drawable area; updates everything that depends on it.
void layout(const Window& w, engine::SdlRenderDevice& device, engine::PointerMap& map) {
    int ww = 0, wh = 0, dw = 0, dh = 0;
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

}  // namespace

int runWindowed(engine::Engine& engine, const WindowOptions& options) {
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::Log::error(std::string("no window: the video system failed to start (") + SDL_GetError() +
                           "); run with --headless or --screenshot instead");
        return 1;
    }
    int exitCode = 0;
    {
        Window w;
        w.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    std::max(1, options.width), std::max(1, options.height),
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (w.window) w.renderer = makeRenderer(w.window, options.vsync);
        if (!w.renderer) {
            engine::Log::error(std::string("no window could be made (") + SDL_GetError() +
                               "); run with --headless or --screenshot instead");
            exitCode = 1;
        } else {
            if (options.sound) {
                if (auto audio = engine::SdlAudioDevice::open()) engine::Audio::use(std::move(audio));
            }
            SDL_RendererInfo info;
            const bool synced = SDL_GetRendererInfo(w.renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
            const double pace = 1.0 / refreshRate(w.window);

            engine::SdlRenderDevice device(w.renderer, engine::SystemScreen::size());
            engine::FrameRenderer frame(engine, device);
            engine::PointerMap map;
            engine::SdlInput input;
            layout(w, device, map);

            Uint64 last = SDL_GetPerformanceCounter();
            const double tick = 1.0 / static_cast<double>(SDL_GetPerformanceFrequency());
            bool running = true;
            for (int frames = 0; running && (options.maxFrames <= 0 || frames < options.maxFrames); ++frames) {
                SDL_Event e;
                while (SDL_PollEvent(&e)) {
                    if (e.type == SDL_QUIT) running = false;
                    else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                        layout(w, device, map);
                    else if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
                        device.pictures().clear();  // their textures are gone
                        device.texts().clear();
                    } else
                        input.feed(engine.input(), e, map);
                }
                const Uint64 now = SDL_GetPerformanceCounter();
                const double dt = std::min(kLongestFrame, static_cast<double>(now - last) * tick);
                last = now;
                engine.step(dt);
                SDL_RenderPresent(w.renderer);
                if (!synced) {
                    // No vsync (software renderer): keep to the display's pace instead of spinning.
                    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) * tick;
                    if (spent < pace) SDL_Delay(static_cast<Uint32>((pace - spent) * 1000));
                }
            }
            engine::Audio::use(nullptr);
        }
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return exitCode;
}
