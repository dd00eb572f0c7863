#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/Painter.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

/// The software target's pixels once the world's first drawables are drawn, kept while none of
/// them changes (the room's backdrop and its still furniture): a frame whose first drawables
/// have the same keys starts from a copy of these pixels instead of drawing them again.
class StillWorld {
public:
    /// Whether the kept pixels are those of the first drawables of `keys` (each key folds in
    /// those before it) on a target of this size.
    bool Fits(const SDL_Surface* target, const std::vector<std::uint64_t>& keys) const;
    /// When the kept pixels no longer fit `keys` but those they were grown from (the last ones
    /// kept held still for a moment, then moved on) do: goes back to those, so the frame is
    /// still built on kept pixels. False, changing nothing, otherwise.
    bool FallBack(const SDL_Surface* target, const std::vector<std::uint64_t>& keys);
    /// How many drawables the kept pixels hold.
    std::size_t Drawables() const { return keys_.size(); }
    /// Puts the kept pixels on the target: only where the last frame drew over them when it was
    /// built on them, else everywhere.
    void RestoreTo(SDL_Renderer& renderer, SDL_Surface& target);
    /// Keeps the target's pixels as those of the first `drawables` of `keys`. Grown from the
    /// kept pixels in the same frame, those are held aside for FallBack().
    void Take(SDL_Renderer& renderer, SDL_Surface& target, const std::vector<std::uint64_t>& keys, std::size_t drawables);
    /// The frame goes on without the kept pixels under it.
    void NotUnder() { builtOn_ = false; }
    /// Where this frame draws over the kept pixels, since RestoreTo or Take (the painter adds to it).
    std::vector<ScreenArea>* DrawnOver() { return &drawnOver_; }
    std::size_t Bytes() const { return pixels_.size() + fewer_.under.size(); }

private:
    /// Copies the kept pixels back over every tile that drawnOver_ touches.
    void RestoreDrawnOver(std::uint8_t* pixels);
    /// Calls visit(byte offset, bytes) for each row of each run of tiles that `areas` touch.
    template <class Visit>
    void ForEachRow(const std::vector<ScreenArea>& areas, Visit visit);

    /// Whether the first `count` kept keys begin `keys`, on a target of this size.
    bool Holds(const SDL_Surface* target, const std::vector<std::uint64_t>& keys, std::size_t count) const;

    std::vector<std::uint64_t> keys_;
    std::vector<std::uint8_t> pixels_;
    /// What the kept pixels last grew from: the first `drawables` keys, where the grown pixels
    /// may differ (the tiles of grownOver), and the pixels of those tiles before, row after row.
    struct Fewer {
        std::size_t drawables = 0;
        std::vector<ScreenArea> grownOver;
        std::vector<std::uint8_t> under;
    } fewer_;
    std::vector<ScreenArea> drawnOver_;
    // Tiles of the screen drawn over, so that overlapping areas (a figure's parts) are put
    // back once: TILE_WIDTH by TILE_ROWS pixels each, row after row.
    static constexpr int TILE_WIDTH = 16;
    static constexpr int TILE_ROWS = 4;
    std::vector<std::uint8_t> tiles_;
    // Whether the target holds the kept pixels with only drawnOver_ drawn on them.
    bool builtOn_ = false;
    int width_ = 0;
    int height_ = 0;
    int pitch_ = 0;
};

}  // namespace engine
