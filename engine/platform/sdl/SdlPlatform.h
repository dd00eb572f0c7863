#pragma once
#include <cstdint>

#include "engine/core/Platform.h"

struct SDL_Window;

namespace engine {

/// A real window: the mouse is the primary pointer, Escape and the Android back key are the
/// back key, minimised or unfocused is "paused", closing is "quit".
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

    void PollEvents(std::vector<PlatformEvent>& out) override;
    double NextFrameDelta() override;
    glm::ivec2 ScreenSize() const override;
    SDL_Renderer* Renderer() override { return renderer_; }
    void Present() override;
    bool SaveScreenshot(const std::filesystem::path& file) override;
    bool Minimise() override;
    void KeepScreenOn(bool on) override;
    bool IsHeadless() const override { return false; }

private:
    glm::vec2 ToScreen(int x, int y) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::uint64_t lastCounter_ = 0;
    bool focused_ = true;
    bool minimised_ = false;
};

}  // namespace engine
