/*
 * Keeps a copy of the target's pixels together with the keys of the drawables they show, so that a
 * later frame whose keys begin the same way can start from the copy. Take makes the copy, Fits
 * tells whether it still applies, and RestoreTo puts it back. FallBack returns to the shorter copy
 * that the last Take grew from. While builtOn_ is set, the target counts as differing from the
 * kept pixels only within drawnOver_, so a restore copies just those tiles.
 */
#include "engine/render/StillWorld.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace engine {

// The first `count` keys have to match in order, and the pitch as well as the size, since kept
// bytes are found by offset. A count of zero never holds, so an empty copy is refused.
bool StillWorld::Holds(const SDL_Surface* target, const std::vector<std::uint64_t>& keys, std::size_t count) const {
    return target && count > 0 && count <= keys_.size() && target->w == width_ && target->h == height_ && target->pitch == pitch_ &&
           keys.size() >= count && std::equal(keys_.begin(), keys_.begin() + static_cast<std::ptrdiff_t>(count), keys.begin());
}

bool StillWorld::Fits(const SDL_Surface* target, const std::vector<std::uint64_t>& keys) const { return Holds(target, keys, keys_.size()); }

bool StillWorld::FallBack(const SDL_Surface* target, const std::vector<std::uint64_t>& keys) {
    // With no shorter copy stored, fewer_.drawables is 0 and Holds fails.
    if (!builtOn_ || !Holds(target, keys, fewer_.drawables)) return false;
    std::size_t from = 0;
    // The saved bytes carry no offsets: the same areas at the same size give the same rows in the
    // same order as in Take.
    ForEachRow(fewer_.grownOver, [&](std::size_t at, std::size_t bytes) {
        std::memcpy(pixels_.data() + at, fewer_.under.data() + from, bytes);
        from += bytes;
    });
    // The target holds the grown pixels and what was drawn over them: both are put back.
    drawnOver_.insert(drawnOver_.end(), fewer_.grownOver.begin(), fewer_.grownOver.end());
    keys_.resize(fewer_.drawables);
    fewer_.drawables = 0;
    fewer_.grownOver.clear();
    fewer_.under.clear();
    return true;
}

void StillWorld::RestoreTo(SDL_Renderer& renderer, SDL_Surface& target) {
    // Whatever the renderer still holds would land over the copy.
    SDL_RenderFlush(&renderer);
    if (SDL_MUSTLOCK(&target) && SDL_LockSurface(&target) != 0) return;
    auto* pixels = static_cast<std::uint8_t*>(target.pixels);
    // Copies by the kept size without comparing it to the target's, so Fits or FallBack must have
    // accepted this target first.
    if (!builtOn_) std::memcpy(pixels, pixels_.data(), pixels_.size());
    else RestoreDrawnOver(pixels);
    if (SDL_MUSTLOCK(&target)) SDL_UnlockSurface(&target);
    drawnOver_.clear();
    builtOn_ = true;
}

void StillWorld::RestoreDrawnOver(std::uint8_t* pixels) {
    ForEachRow(drawnOver_, [&](std::size_t at, std::size_t bytes) { std::memcpy(pixels + at, pixels_.data() + at, bytes); });
}

// Visits the byte offset and length of each row piece. Areas are first marked as tiles, so
// overlapping ones are visited once. They must lie within the kept size, as tile indexes are not
// clipped.
template <class Visit>
void StillWorld::ForEachRow(const std::vector<ScreenArea>& areas, Visit visit) {
    const int across = (width_ + TILE_WIDTH - 1) / TILE_WIDTH, down = (height_ + TILE_ROWS - 1) / TILE_ROWS;
    tiles_.assign(static_cast<std::size_t>(across) * static_cast<std::size_t>(down), 0);
    for (const ScreenArea& r : areas) {
        if (r.w <= 0 || r.h <= 0) continue;
        // The last tile is inclusive: with tiles 64 wide, x = 60 and w = 10 touch tiles 0 to 69 /
        // 64 = 1.
        const int x0 = r.x / TILE_WIDTH, x1 = (r.x + r.w - 1) / TILE_WIDTH, y0 = r.y / TILE_ROWS, y1 = (r.y + r.h - 1) / TILE_ROWS;
        for (int ty = y0; ty <= y1; ++ty)
            std::memset(tiles_.data() + static_cast<std::size_t>(ty) * static_cast<std::size_t>(across) + x0, 1, static_cast<std::size_t>(x1 - x0 + 1));
    }
    // Each run of touched tiles in a band of rows is one piece per row.
    for (int ty = 0; ty < down; ++ty) {
        const std::uint8_t* band = tiles_.data() + static_cast<std::size_t>(ty) * static_cast<std::size_t>(across);
        for (int tx = 0; tx < across;) {
            if (!band[tx]) {
                ++tx;
                continue;
            }
            const int from = tx;
            while (tx < across && band[tx]) ++tx;
            const int x = from * TILE_WIDTH, w = std::min(tx * TILE_WIDTH, width_) - x;
            for (int y = ty * TILE_ROWS; y < std::min((ty + 1) * TILE_ROWS, height_); ++y)
                visit(static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch_) + static_cast<std::size_t>(x) * 4, static_cast<std::size_t>(w) * 4);
        }
    }
}

void StillWorld::Take(SDL_Renderer& renderer, SDL_Surface& target, const std::vector<std::uint64_t>& keys, std::size_t drawables) {
    SDL_RenderFlush(&renderer);
    if (SDL_MUSTLOCK(&target) && SDL_LockSurface(&target) != 0) return;
    // Grown in this frame from the kept pixels, those differ from the new ones only where this
    // frame drew since: a moment later they may fit again, when what grew them moves on.
    const bool grown = builtOn_ && drawables > keys_.size() && Holds(&target, keys, keys_.size());
    // Runs before the kept size, keys and pixels are replaced below. With 5 keys kept and 7
    // drawables now, fewer_ gets 5 and the old bytes under drawnOver_.
    if (grown) {
        fewer_.drawables = keys_.size();
        fewer_.grownOver = drawnOver_;
        // Sized first, so that the buffer is not grown step by step every time.
        std::size_t total = 0;
        ForEachRow(fewer_.grownOver, [&](std::size_t, std::size_t bytes) { total += bytes; });
        fewer_.under.resize(total);
        std::size_t to = 0;
        ForEachRow(fewer_.grownOver, [&](std::size_t at, std::size_t bytes) {
            std::memcpy(fewer_.under.data() + to, pixels_.data() + at, bytes);
            to += bytes;
        });
    } else {
        fewer_.drawables = 0;
        fewer_.grownOver.clear();
        fewer_.under.clear();
    }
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
