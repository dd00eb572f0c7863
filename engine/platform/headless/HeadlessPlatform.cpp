#include "engine/platform/headless/HeadlessPlatform.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"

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
}

double HeadlessPlatform::NextFrameDelta() {
    clock_ += frameDelta_;
    return frameDelta_;
}

bool HeadlessPlatform::SaveScreenshot(const std::filesystem::path& file) {
    if (!surface_ || IMG_SavePNG(surface_, file.c_str()) != 0) {
        Log::Error("headless", "cannot write screenshot " + file.string());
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
