#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/Platform.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/ScriptedInput.h"

struct SDL_Window;

namespace engine {

/// A real window: the mouse is the primary pointer, Escape and the Android back key are the
/// back key, minimised or unfocused is "paused", closing is "quit". Frames run at 60 a second
/// (or the rate asked for) even on a faster screen, as the game's per-frame rules assume; while
/// minimised, a dozen a second, undrawn, sleeping on the events in between. A script plays
/// alongside the mouse and keys, on the game's clock.
class SdlPlatform : public Platform {
public:
    struct Desc {
        glm::ivec2 size{1280, 720};
        bool fullscreen = false;
    };
    /// Check Ok() afterwards: there may be no display.
    explicit SdlPlatform(const Desc& desc);
    ~SdlPlatform() override;
    bool Ok() const { return renderer_ != nullptr; }
    /// Its entries come in when the game clock reaches their time, not the wall clock: a slow
    /// frame or the frame cap moves a tap along with the game, so it lands where it would
    /// in a headless run.
    void SetScript(ScriptedInput script) { script_ = std::move(script); }

    void PollEvents(std::vector<PlatformEvent>& out) override;
    double NextFrameDelta() override;
    glm::ivec2 ScreenSize() const override;
    SDL_Renderer* Renderer() override { return renderer_; }
    /// The window's own pixels, where the software renderer draws.
    SDL_Surface* SoftwareTarget() override;
    void Present() override;
    bool SaveScreenshot(const std::filesystem::path& file) override;
    bool Minimise() override;
    void KeepScreenOn(bool on) override;
    bool IsHeadless() const override { return false; }
    void SetTargetFrameRate(int fps) override;
    bool Hidden() const override { return minimised_; }
    void SetFullscreen(bool on) override;

private:
    glm::vec2 ToScreen(int x, int y) const;
    /// The steady clock the frames are paced on.
    double Seconds() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    FramePacer pacer_;
    bool focused_ = true;
    bool minimised_ = false;
    std::optional<ScriptedInput> script_;
    /// Sum of the deltas handed to the game: its clock.
    double gameClock_ = 0.0;
};

}  // namespace engine
