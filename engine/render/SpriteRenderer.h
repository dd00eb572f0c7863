#pragma once
#include <glm/mat2x2.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/Colored.h"
#include "engine/core/Component.h"
#include "engine/core/Geometry.h"
#include "engine/core/SpriteSwappable.h"
#include "engine/render/Material.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

/// A picture (SVG or PNG) in the world, drawn with its object's full transform (parents,
/// z rotation, non-uniform scale) through the main camera.
class SpriteRenderer : public Component, public Colored, public SpriteSwappable, public WorldDrawable {
public:
    /// Asset path of the picture; empty draws nothing.
    std::string sprite;
    /// Size in world units before the transform; zero takes the picture's size / pixelsPerUnit.
    glm::vec2 size{0.0f};
    /// Picture pixels per world unit when `size` is zero.
    float pixelsPerUnit = 100.0f;
    /// Point of the picture at the object's position: (0,0) bottom-left, (1,1) top-right.
    glm::vec2 pivot{0.5f, 0.5f};
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    Material material;
    /// A second picture cross-faded over `sprite` by the material float named `blendFloat`:
    /// 0 shows `sprite` alone, 1 `blendSprite` alone. Empty: no cross-fade.
    std::string blendSprite;
    std::string blendFloat = "_Blend";

    // Colored: the material's tint.
    glm::vec4 Color() const override { return material.color; }
    void Color(glm::vec4 rgba) override { material.color = rgba; }
    // SpriteSwappable
    const std::string& SpritePath() const override { return sprite; }
    void SpritePath(const std::string& assetPath) override { sprite = assetPath; }

    /// Size in world units before the transform (the picture's own size when `size` is zero;
    /// zero when there is no picture).
    glm::vec2 LocalSize() const;
    /// Local rectangle (pivot at the origin) in world units.
    glm::vec2 LocalMin() const;
    /// Axis-aligned box around the four corners after the full world transform.
    Box Bounds() const;

    /// Ahead of a motion that will turn it: gets the picture its turned rasters are made from
    /// ready at its present drawn size (TextureCache::PrepareTurned). True when that drew one.
    bool PrepareTurned() const;

    int SortingOrder() const override { return sortingOrder; }
    void DrawWorld(Painter& painter, const Camera& camera, const glm::vec4& ambient) override;
    /// Nothing while it turns fast (drawn by the renderer's rough turn until it slows down).
    std::optional<std::uint64_t> StillKey() const override;

    /// Frames in a row of fast turning after which the picture counts as spinning: it is then
    /// turned by the renderer as it is drawn (a smooth raster for every frame's angle would
    /// cost more than the motion lets anyone see) until it slows down.
    static constexpr int SPINNING_FRAMES = 60;

private:
    /// The first picture (or the main texture) or the second one over the quad, at `color`.
    void DrawPicture(Painter& painter, const Camera& camera, bool second, glm::vec4 color);
    bool Spinning(const glm::mat2& turn);

    glm::mat2 lastTurn_{0.0f};
    int fastFrames_ = 0;
};

}  // namespace engine
