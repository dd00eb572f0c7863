#include "engine/platform/headless/HeadlessPlatform.h"

#include <SDL.h>

#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/PngFile.h"
#include "engine/platform/QuitSignals.h"

namespace engine {

HeadlessPlatform::HeadlessPlatform(glm::ivec2 size, double fps) : size_(size), frameDelta_(1.0 / (fps > 0 ? fps : 60.0)) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) Log::Error("headless", std::string("no software renderer: ") + SDL_GetError());
}

HeadlessPlatform::~HeadlessPlatform() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void HeadlessPlatform::PollEvents(std::vector<PlatformEvent>& out) {
    out.insert(out.end(), queued_.begin(), queued_.end());
    queued_.clear();
    if (script_) script_->Deliver(clock_, size_, out);
    if (monkey_) monkey_->Deliver(size_, out);
    if (QuitSignals::Received()) out.push_back(PlatformEvent{.kind = PlatformEvent::Kind::Quit});
}

double HeadlessPlatform::NextFrameDelta() {
    if (realTime_) {
        // Sleep until the frame is due; a frame that runs late is followed at once, so game
        // time never runs ahead of the wall clock and falls behind by at most a slow frame.
        const auto now = std::chrono::steady_clock::now();
        if (!wallStart_) wallStart_ = now;
        std::this_thread::sleep_until(*wallStart_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                        std::chrono::duration<double>(clock_)));
    }
    clock_ += frameDelta_;
    return frameDelta_;
}

bool HeadlessPlatform::SaveScreenshot(const std::filesystem::path& file) {
    std::string why;
    if (!WritePngFile(surface_, file, why)) {
        Log::Error("headless", "cannot write screenshot " + file.string() + ": " + why);
        return false;
    }
    return true;
}

bool HeadlessPlatform::Minimise() {
    // Like a window sent to the back: the game hears that it went to the background.
    queued_.push_back(PlatformEvent{.kind = PlatformEvent::Kind::Paused});
    return true;
}

}  // namespace engine
