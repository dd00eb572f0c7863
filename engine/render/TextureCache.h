#pragma once
#include <cstddef>
#include <cstdint>
#include <glm/mat2x2.hpp>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/render/Texture.h"

struct SDL_Renderer;
typedef struct _cairo_surface cairo_surface_t;

namespace engine {

class Assets;

/// Art by asset path ("art/ui/button.svg", "art/x.png"). SVG is rasterised at the size it is
/// first drawn at; a raster within 25 % of a later drawn size is reused, so a punch or a press
/// does not redraw it. A missing or broken file logs once and draws nothing.
/// What it holds is bounded twice: by a budget of bytes (least recently drawn go first, never
/// one drawn in the current frame), and by the scene: the first frame drawn after a scene
/// change drops every picture it did not draw and that was not prepared for that scene, so
/// memory falls back when the child leaves a busy screen.
class TextureCache {
public:
    explicit TextureCache(const Assets& assets) : assets_(assets) {}
    ~TextureCache();

    /// Size of the picture as authored, in pixels (SVG document size, PNG size); nothing when missing.
    std::optional<glm::vec2> NaturalSize(const std::string& assetPath);
    /// The picture ready to draw about `drawnPixels` large; nullptr when missing or without a renderer.
    std::shared_ptr<Texture> Get(SDL_Renderer* renderer, const std::string& assetPath, glm::vec2 drawnPixels);
    /// The SVG picture already turned (or sheared, or mirrored) as it is drawn, so its edges stay
    /// smooth: `uvToScreen` maps the picture's uv square (0..1, y down) about its centre to screen
    /// pixels (y down). The texture is the upright box around the turned picture, to be copied
    /// unscaled with its centre on the picture's centre. A raster whose corners would land within
    /// a pixel of the asked ones is reused. nullptr for PNGs, missing art, and once this frame's
    /// share of new rasters is used up with nothing close enough cached.
    std::shared_ptr<Texture> GetTurned(SDL_Renderer* renderer, const std::string& assetPath, const glm::mat2& uvToScreen);
    /// The colour (32-bit ARGB) of a small SVG picture whose every pixel is that one opaque colour
    /// (a flat band stretched past the stage): drawn as a fill, it needs no raster at its drawn
    /// size, which for a band is larger than the screen. Nothing for any other picture.
    std::optional<std::uint32_t> SolidColour(const std::string& assetPath);
    /// Starts a frame: renews the share of turned rasters that may be made in it.
    void BeginFrame();
    /// Ends a drawn frame; the first one after SceneChanged drops what it did not draw.
    void EndFrame();
    /// A new scene replaced the old one: drops what was neither drawn nor prepared while the
    /// old one showed (art prepared for a scene that was never drawn), and lets the next drawn
    /// frame say what stays.
    void SceneChanged();
    /// Bytes held by upright rasters (all sizes, and the pictures turned ones are made from),
    /// kept under RASTER_BYTES.
    std::size_t RasterBytes() const { return rasterBytes_; }
    static constexpr std::size_t RASTER_BYTES = 32u << 20;
    /// Whether this frame asked for more new turned rasters than it may make (some stood in).
    bool TurnedShareSpent() const { return turnedThisFrame_ >= TURNED_PER_FRAME; }
    /// Bytes held by turned rasters (kept under TURNED_BYTES, least recently drawn go first).
    std::size_t TurnedBytes() const { return turnedBytes_; }
    static constexpr std::size_t TURNED_BYTES = 20u << 20;
    /// New turned rasters per frame: a head turn changes a dozen parts at once; the rest follow
    /// in the next frames instead of stalling one.
    static constexpr int TURNED_PER_FRAME = 12;

    /// Draws ahead of a coming turn the upright picture that turned rasters of `assetPath` at
    /// `uvToScreen`'s size are made from, when it has none, so the first turned frame only
    /// turns it; true when it drew one (callers spread those over frames). The first turn uses
    /// it only when it asks for exactly that size, so turned pixels stay as without it.
    /// Turned rasters themselves still wait for their frame.
    bool PrepareTurned(SDL_Renderer* renderer, const std::string& assetPath, const glm::mat2& uvToScreen);
    /// Rasterises ahead of time (async scene loads) at the natural size.
    void Prepare(SDL_Renderer* renderer, const std::string& assetPath);
    /// How many rasters were made so far (SVG renders and PNG decodes).
    std::uint64_t RasterisationCount() const { return rasterisations_; }
    void Clear();

private:
    struct Source;
    Source* Find(const std::string& assetPath);
    struct Raster;
    /// The raster of the picture for that drawn size, made when none is close enough.
    Raster* RasterFor(SDL_Renderer* renderer, const std::string& assetPath, glm::vec2 drawnPixels);
    static Raster* Nearest(std::map<int, Raster>& rasters, int largest);
    void DropLeastRecentlyTurned();
    /// Drops the least recently drawn raster not drawn this frame; false when there is none.
    bool DropLeastRecentRaster();
    void KeepWithinRasterBudget();
    /// Drops the parts of every source that `keep` refuses, and the sources left with none
    /// that were not drawn this frame.
    template <class Keep>
    void DropUnless(Keep keep);
    void Rebind(Source& source, SDL_Renderer* renderer);
    /// The source's upright picture for turns at `uvToScreen`'s size, kept within the raster budget.
    cairo_surface_t* UprightFor(Source& source, const glm::mat2& uvToScreen, bool preparing);

    const Assets& assets_;
    std::map<std::string, std::shared_ptr<Source>> sources_;
    // Sizes outlive dropped sources: layout asks for them without drawing.
    std::map<std::string, glm::vec2> naturalSizes_;
    std::set<std::string> missing_;
    // Looked at once per picture, and kept like the sizes.
    std::map<std::string, std::optional<std::uint32_t>> solidColours_;
    std::uint64_t rasterisations_ = 0;
    std::uint64_t useClock_ = 0;
    std::size_t turnedBytes_ = 0;
    std::size_t rasterBytes_ = 0;
    std::uint64_t frame_ = 0;
    std::uint64_t scene_ = 0;
    bool sweepPending_ = false;
    int turnedThisFrame_ = 0;
};

}  // namespace engine
