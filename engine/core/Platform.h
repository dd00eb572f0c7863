#pragma once
#include <filesystem>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "engine/core/PlatformEvent.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

/// The window (or the headless stand-in), its clock, its events and its render target. The
/// runtime runs on this interface; engine/platform/ holds the SDL window and the headless one.
class Platform {
public:
    virtual ~Platform() = default;

    /// Appends what happened since the last call.
    virtual void PollEvents(std::vector<PlatformEvent>& out) = 0;
    /// Seconds the next frame advances the game clock (fixed when headless).
    virtual double NextFrameDelta() = 0;
    /// Size of the render target in pixels.
    virtual glm::ivec2 ScreenSize() const = 0;
    /// Everything draws through this renderer (a software one when headless).
    virtual SDL_Renderer* Renderer() = 0;
    /// The pixels the renderer draws into, where it is a software renderer drawing into memory
    /// (headless); nullptr for a window's renderer.
    virtual SDL_Surface* SoftwareTarget() { return nullptr; }
    virtual void Present() = 0;
    /// Writes what the last frame drew as PNG.
    virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;
    /// Moves the game to the background; false where that is not possible (then the caller quits).
    virtual bool Minimise() = 0;
    virtual void KeepScreenOn(bool on) = 0;
    /// Device tilt (gravity direction) where a sensor exists.
    virtual std::optional<glm::vec3> Tilt() const { return std::nullopt; }
    virtual bool IsHeadless() const = 0;
    /// Frames a second the window may run at; 0 or less asks for the platform's own cap. The
    /// headless stand-in keeps its virtual clock whatever is asked.
    virtual void SetTargetFrameRate(int /*fps*/) {}
    /// Nobody can see the game (a minimised window, not merely an unfocused one): frames go on
    /// for the routines and the save, but nothing is drawn or presented.
    virtual bool Hidden() const { return false; }
    /// The window covers the whole screen (true) or is a window again; headless keeps the flag.
    virtual void SetFullscreen(bool on) { fullscreen_ = on; }
    bool Fullscreen() const { return fullscreen_; }

protected:
    bool fullscreen_ = false;
};

}  // namespace engine
