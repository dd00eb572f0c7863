#pragma once
#include <chrono>
#include <memory>
#include <optional>

#include "engine/core/Platform.h"
#include "engine/platform/headless/MonkeyInput.h"
#include "engine/platform/ScriptedInput.h"

struct SDL_Surface;

namespace engine {

/// No display: a virtual clock at a fixed frame rate, a software render target, scripted input.
class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(glm::ivec2 size = {1280, 720}, double fps = 60.0);
    ~HeadlessPlatform() override;

    void SetScript(ScriptedInput script) { script_ = std::move(script); }
    /// When on, each frame waits until the wall clock has caught up with the game clock, so
    /// game time passes as real time does (runs that are killed or watched from outside).
    void SetRealTime(bool on) { realTime_ = on; }
    /// Random play after the script's and the game's own events of each frame.
    void SetMonkey(std::unique_ptr<MonkeyInput> monkey) { monkey_ = std::move(monkey); }
    const MonkeyInput* Monkey() const { return monkey_.get(); }
    /// Queues an event for the next frame (tests).
    void Push(PlatformEvent event) { queued_.push_back(event); }

    void PollEvents(std::vector<PlatformEvent>& out) override;
    double NextFrameDelta() override;
    glm::ivec2 ScreenSize() const override { return size_; }
    SDL_Renderer* Renderer() override { return renderer_; }
    SDL_Surface* SoftwareTarget() override { return surface_; }
    void Present() override {}
    bool SaveScreenshot(const std::filesystem::path& file) override;
    bool Minimise() override;
    void KeepScreenOn(bool) override {}
    bool IsHeadless() const override { return true; }

private:
    glm::ivec2 size_;
    double frameDelta_;
    double clock_ = 0.0;
    bool realTime_ = false;
    std::optional<std::chrono::steady_clock::time_point> wallStart_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::optional<ScriptedInput> script_;
    std::unique_ptr<MonkeyInput> monkey_;
    std::vector<PlatformEvent> queued_;
};

}  // namespace engine
