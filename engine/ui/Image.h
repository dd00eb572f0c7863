#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SpriteSwappable.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A picture in an interface rectangle: an SVG/PNG sprite, a texture (a photo), or, with
/// neither, a plain rounded rectangle (cornerRadius, optional outline) so panels and buttons
/// look finished without art. With type Filled only `fillAmount` of it shows.
class Image : public Graphic, public SpriteSwappable {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    /// fillOrigin values per method.
    enum OriginHorizontal { ORIGIN_LEFT = 0, ORIGIN_RIGHT = 1 };
    enum OriginVertical { ORIGIN_BOTTOM = 0, ORIGIN_TOP = 1 };
    enum Origin360 { ORIGIN360_BOTTOM = 0, ORIGIN360_RIGHT = 1, ORIGIN360_TOP = 2, ORIGIN360_LEFT = 3 };

    std::string sprite;
    /// Shown instead of the sprite when set.
    std::shared_ptr<Texture> texture;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    /// Radial fills grow clockwise when true.
    bool fillClockwise = true;
    /// 0..1; used only when type is Filled.
    float fillAmount = 1.0f;
    /// Keeps the picture's proportions inside the rectangle (centred).
    bool preserveAspect = false;
    /// Plain rectangles: corner radius and outline, canvas units.
    float cornerRadius = 0.0f;
    float outlineWidth = 0.0f;
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};

    const std::string& SpritePath() const override { return sprite; }
    void SpritePath(const std::string& assetPath) override { sprite = assetPath; }
    float FillAmount() const { return fillAmount; }
    /// Clamped to 0..1.
    void FillAmount(float value);
    /// Sizes the rectangle to the picture's own pixels (canvas units).
    void SetNativeSize();

    /// The visible area as a convex polygon in the rectangle's normalised space (0..1 both
    /// ways, y up); the whole square when not filled, empty when nothing shows.
    std::vector<glm::vec2> FillPolygon() const;

    void DrawGraphic(Painter& painter, const UiDrawState& state) override;

private:
    void DrawShape(Painter& painter, const UiDrawState& state, const Rect& rect, glm::vec4 tint);

    /// How far in from its outline a shape's raster is still partly covered.
    static constexpr int SOFT_EDGE_PIXELS = 2;
    // The plain rectangle's rasters, remade only when its pixel size or corners change.
    struct ShapeKey {
        glm::ivec2 size{0};
        int radius = -1;
        int outline = -1;
        bool operator==(const ShapeKey&) const = default;
    };
    ShapeKey shapeKey_;
    // Two borders and a pixel across: the painter stretches their edges.
    std::shared_ptr<Texture> shapeFill_;
    std::shared_ptr<Texture> shapeRing_;
    // Whole-size rasters, made only for a turned shape, which is copied as one picture.
    std::shared_ptr<Texture> wholeFill_;
    std::shared_ptr<Texture> wholeRing_;
};

}  // namespace engine
