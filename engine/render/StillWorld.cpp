#include "engine/render/StillWorld.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace engine {

bool StillWorld::Fits(const SDL_Surface* target, const std::vector<std::uint64_t>& keys) const {
    return target && !keys_.empty() && target->w == width_ && target->h == height_ && target->pitch == pitch_ &&
           keys.size() >= keys_.size() && std::equal(keys_.begin(), keys_.end(), keys.begin());
}

void StillWorld::RestoreTo(SDL_Renderer& renderer, SDL_Surface& target) {
    // Whatever the renderer still holds would land over the copy.
    SDL_RenderFlush(&renderer);
    if (SDL_MUSTLOCK(&target) && SDL_LockSurface(&target) != 0) return;
    auto* pixels = static_cast<std::uint8_t*>(target.pixels);
    if (!builtOn_) {
        std::memcpy(pixels, pixels_.data(), pixels_.size());
    } else {
        for (const ScreenArea& r : drawnOver_)
            for (int y = r.y; y < r.y + r.h; ++y) {
                const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch_) + static_cast<std::size_t>(r.x) * 4;
                std::memcpy(pixels + at, pixels_.data() + at, static_cast<std::size_t>(r.w) * 4);
            }
    }
    if (SDL_MUSTLOCK(&target)) SDL_UnlockSurface(&target);
    drawnOver_.clear();
    builtOn_ = true;
}

void StillWorld::Take(SDL_Renderer& renderer, SDL_Surface& target, const std::vector<std::uint64_t>& keys, std::size_t drawables) {
    SDL_RenderFlush(&renderer);
    if (SDL_MUSTLOCK(&target) && SDL_LockSurface(&target) != 0) return;
    width_ = target.w;
    height_ = target.h;
    pitch_ = target.pitch;
    const auto* pixels = static_cast<const std::uint8_t*>(target.pixels);
    pixels_.assign(pixels, pixels + static_cast<std::size_t>(pitch_) * static_cast<std::size_t>(height_));
    keys_.assign(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(std::min(drawables, keys.size())));
    if (SDL_MUSTLOCK(&target)) SDL_UnlockSurface(&target);
    drawnOver_.clear();
    builtOn_ = true;
}

}  // namespace engine
