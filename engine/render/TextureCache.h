#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/render/Texture.h"

struct SDL_Renderer;

namespace engine {

class Assets;

/// Art by asset path ("art/ui/button.svg", "art/x.png"). SVG is rasterised at the size it is
/// first drawn at; a raster within 25 % of a later drawn size is reused, so a punch or a press
/// does not redraw it. A missing or broken file logs once and draws nothing.
class TextureCache {
public:
    explicit TextureCache(const Assets& assets) : assets_(assets) {}
    ~TextureCache();

    /// Size of the picture as authored, in pixels (SVG document size, PNG size); nothing when missing.
    std::optional<glm::vec2> NaturalSize(const std::string& assetPath);
    /// The picture ready to draw about `drawnPixels` large; nullptr when missing or without a renderer.
    std::shared_ptr<Texture> Get(SDL_Renderer* renderer, const std::string& assetPath, glm::vec2 drawnPixels);
    /// Rasterises ahead of time (async scene loads) at the natural size.
    void Prepare(SDL_Renderer* renderer, const std::string& assetPath);
    /// How many rasters were made so far (SVG renders and PNG decodes).
    std::uint64_t RasterisationCount() const { return rasterisations_; }
    void Clear();

private:
    struct Source;
    Source* Find(const std::string& assetPath);
    static std::shared_ptr<Texture> Nearest(const std::map<int, std::shared_ptr<Texture>>& rasters, int largest);

    const Assets& assets_;
    std::map<std::string, std::shared_ptr<Source>> sources_;
    std::set<std::string> missing_;
    std::uint64_t rasterisations_ = 0;
};

}  // namespace engine
