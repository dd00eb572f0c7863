#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/PngFile.h"
#include "engine/platform/QuitSignals.h"

namespace engine {

namespace {
// Under FramePacer::MAX_DELTA with room for the frame itself.
constexpr int HIDDEN_WAIT_MS = 80;
static_assert(HIDDEN_WAIT_MS < FramePacer::MAX_DELTA * 1000 * 0.9);

Key ToKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN: return Key::Enter;
        default: return Key::None;
    }
}
}  // namespace

SdlPlatform::SdlPlatform(const Desc& desc) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error("window", std::string("no display: ") + SDL_GetError());
        return;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (desc.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Full screen starts at the screen's own size: a desktop with no window manager to honour the
    // full-screen request would otherwise show the first size in the middle of the screen while
    // the game draws for the whole of it.
    glm::ivec2 size = desc.size;
    SDL_DisplayMode screen;
    if (desc.fullscreen && SDL_GetDesktopDisplayMode(0, &screen) == 0) size = {screen.w, screen.h};
    window_ = SDL_CreateWindow("Bimbly Boy", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window_) {
        Log::Error("window", std::string("cannot open the window: ") + SDL_GetError());
        return;
    }
    fullscreen_ = desc.fullscreen;
    // The engine draws its pictures itself into the software renderer's pixels, which then go
    // straight to the window (not through a GL texture): on a machine without a graphics card
    // (Mesa's llvmpipe, Xvfb) the idle room costs a seventh of the accelerated renderer's time.
    // SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION in the environment still choose.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) Log::Error("window", std::string("no renderer: ") + SDL_GetError());
}

SdlPlatform::~SdlPlatform() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    // The display stays open until the process ends: closing it unloads the GL driver, which
    // takes with it the only record of memory the driver still holds, and leak checks then
    // report that memory as lost in an unnamed library.
}

glm::ivec2 SdlPlatform::ScreenSize() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {w, h};
}

glm::vec2 SdlPlatform::ToScreen(int x, int y) const {
    // Window coordinates are y-down in window points; ours are y-up in render pixels.
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    const glm::ivec2 size = ScreenSize();
    const float sx = static_cast<float>(size.x) / static_cast<float>(std::max(ww, 1));
    const float sy = static_cast<float>(size.y) / static_cast<float>(std::max(wh, 1));
    return {static_cast<float>(x) * sx, static_cast<float>(size.y) - static_cast<float>(y) * sy};
}

void SdlPlatform::PollEvents(std::vector<PlatformEvent>& out) {
    using Kind = PlatformEvent::Kind;
    SDL_Event e;
    const glm::vec2 size = ScreenSize();
    auto setFocus = [&](bool focused, bool minimised) {
        const bool wasAway = !focused_ || minimised_;
        focused_ = focused;
        minimised_ = minimised;
        const bool away = !focused_ || minimised_;
        if (away != wasAway) out.push_back({.kind = away ? Kind::Paused : Kind::Resumed});
    };
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: out.push_back({.kind = Kind::CloseRequested}); break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) out.push_back({.kind = Kind::PointerDown, .position = ToScreen(e.button.x, e.button.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) out.push_back({.kind = Kind::PointerUp, .position = ToScreen(e.button.x, e.button.y)});
                break;
            case SDL_MOUSEMOTION: out.push_back({.kind = Kind::PointerMove, .position = ToScreen(e.motion.x, e.motion.y)}); break;
            case SDL_MOUSEWHEEL: out.push_back({.kind = Kind::Wheel, .value = e.wheel.preciseY}); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                const Kind kind = e.type == SDL_FINGERDOWN ? Kind::FingerDown : e.type == SDL_FINGERUP ? Kind::FingerUp : Kind::FingerMove;
                out.push_back({.kind = kind, .position = {e.tfinger.x * size.x, (1.0f - e.tfinger.y) * size.y}, .finger = e.tfinger.fingerId});
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (e.key.repeat == 0 && ToKey(e.key.keysym.sym) != Key::None)
                    out.push_back({.kind = e.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, .key = ToKey(e.key.keysym.sym)});
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED: setFocus(focused_, true); break;
                    case SDL_WINDOWEVENT_RESTORED: setFocus(true, false); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: setFocus(false, minimised_); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: setFocus(true, minimised_); break;
                    default: break;
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND: setFocus(false, true); break;
            case SDL_APP_DIDENTERFOREGROUND: setFocus(true, false); break;
            default: break;
        }
    }
    if (script_) script_->Deliver(gameClock_, ScreenSize(), out);
    if (QuitSignals::Received()) out.push_back({.kind = Kind::Quit});
}

double SdlPlatform::Seconds() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

double SdlPlatform::NextFrameDelta() {
    if (minimised_) {
        // Nothing is drawn: sleep until something happens (the window coming back), but wake
        // often enough for the routines and the save, and within the longest step the game
        // clock takes, so its time stays the time that passed.
        SDL_WaitEventTimeout(nullptr, HIDDEN_WAIT_MS);
    } else {
        // A faster screen's vsync returns early: wait out the rest of the frame. Sleep all but the
        // last millisecond (a sleep may overshoot by about that), then yield until the frame is due.
        double wait = pacer_.WaitBefore(Seconds());
        if (wait > 0.002) SDL_Delay(static_cast<Uint32>((wait - 0.001) * 1000.0));
        while ((wait = pacer_.WaitBefore(Seconds())) > 0.0) std::this_thread::yield();
    }
    const double delta = pacer_.Begin(Seconds());
    gameClock_ += delta;
    return delta;
}

void SdlPlatform::SetTargetFrameRate(int fps) { pacer_.SetTargetFrameRate(fps); }

SDL_Surface* SdlPlatform::SoftwareTarget() {
    SDL_RendererInfo info;
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return nullptr;
    // The software renderer draws into the window's own surface.
    return SDL_GetWindowSurface(window_);
}

void SdlPlatform::Present() {
    if (renderer_) SDL_RenderPresent(renderer_);
}

bool SdlPlatform::SaveScreenshot(const std::filesystem::path& file) {
    const glm::ivec2 size = ScreenSize();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
    std::string why = "cannot read the frame back";
    const bool ok = shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
                    WritePngFile(shot, file, why);
    if (shot) SDL_FreeSurface(shot);
    if (!ok) Log::Error("window", "cannot write screenshot " + file.string() + ": " + why);
    return ok;
}

bool SdlPlatform::Minimise() {
    if (!window_) return false;
    SDL_MinimizeWindow(window_);
    // The window manager answers in its own time; without one (a bare X server) nothing happens
    // and the caller quits instead.
    for (int waited = 0; waited < 300; waited += 10) {
        SDL_PumpEvents();
        if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) return true;
        SDL_Delay(10);
    }
    return false;
}

void SdlPlatform::SetFullscreen(bool on) {
    if (!window_ || on == fullscreen_) return;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning("window", std::string("cannot change full screen: ") + SDL_GetError());
        return;
    }
    fullscreen_ = on;
}

void SdlPlatform::KeepScreenOn(bool on) {
    if (on) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

}  // namespace engine
