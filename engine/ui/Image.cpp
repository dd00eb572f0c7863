/*
 * Draws a texture, a sprite or a plain rounded shape, cut down to its filled part. DrawGraphic
 * gets the visible area from FillPolygon in 0..1 coordinates, which serve both to place the
 * vertices and to pick the part of the picture they show. Without a picture, rectangular fills go
 * to DrawShape, which keeps its rasters between frames under a key measured in screen pixels.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShapeRaster.h"

namespace engine {

void Image::FillAmount(float value) { fillAmount = std::clamp(value, 0.0f, 1.0f); }

// The texture goes first, as in drawing. The size stays as it was if there is no RectTransform or
// the sprite's natural size can't be found.
void Image::SetNativeSize() {
    RectTransform* r = GetRectTransform();
    if (!r) return;
    if (texture) r->sizeDelta = texture->Size();
    else if (RenderSystem* render = RenderSystem::Find())
        if (auto natural = render->Textures().NaturalSize(sprite)) r->sizeDelta = *natural;
}

namespace {

// Where a ray from the centre of the unit square at `degrees` leaves it.
glm::vec2 SquareEdge(float degrees) {
    const float a = glm::radians(degrees);
    const glm::vec2 d{std::cos(a), std::sin(a)};
    // Stretches the direction until its longer component is 0.5, which lands on the square's edge:
    // 0 degrees gives (1, 0.5) and 45 degrees gives (1, 1).
    const float t = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
    return glm::vec2(0.5f) + d * t;
}

}  // namespace

std::vector<glm::vec2> Image::FillPolygon() const {
    const std::vector<glm::vec2> whole{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    if (type != Type::Filled) return whole;
    // Clamped again because the public field can be set without going through the setter.
    const float f = std::clamp(fillAmount, 0.0f, 1.0f);
    if (f <= 0.0f) return {};
    if (f >= 1.0f) return whole;
    switch (fillMethod) {
        case FillMethod::Horizontal:
            if (fillOrigin == ORIGIN_RIGHT) return {{1 - f, 0}, {1, 0}, {1, 1}, {1 - f, 1}};
            return {{0, 0}, {f, 0}, {f, 1}, {0, 1}};
        case FillMethod::Vertical:
            if (fillOrigin == ORIGIN_TOP) return {{0, 1 - f}, {1, 1 - f}, {1, 1}, {0, 1}};
            return {{0, 0}, {1, 0}, {1, f}, {0, f}};
        case FillMethod::Radial360: {
            static const float starts[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
            const float start = starts[std::clamp(fillOrigin, 0, 3)];
            // Angles grow counter-clockwise with y up, so a clockwise fill has a negative sweep.
            // From the bottom, a quarter runs from -90 to -180 degrees and passes the corner at
            // -135, giving the centre, (0.5, 0), (0, 0) and (0, 0.5) before the order is reversed.
            const float sweep = 360.0f * f * (fillClockwise ? -1.0f : 1.0f);
            // Centre first, so a fan from it covers the (star-shaped) area.
            std::vector<glm::vec2> points{{0.5f, 0.5f}, SquareEdge(start)};
            // Corners of the square sit at 45 + 90k degrees; add the ones the sweep passes.
            const float end = start + sweep;
            if (sweep < 0.0f) {
                // Begins at the nearest corner at or below the start: for -90, floor(-1.5) is -2,
                // so c is -135.
                for (float c = std::floor((start - 45.0f) / 90.0f) * 90.0f + 45.0f; c > end; c -= 90.0f)
                    if (c < start) points.push_back(SquareEdge(c));
            } else {
                for (float c = std::ceil((start - 45.0f) / 90.0f) * 90.0f + 45.0f; c < end; c += 90.0f)
                    if (c > start) points.push_back(SquareEdge(c));
            }
            points.push_back(SquareEdge(end));
            // Keep the winding counter-clockwise for the painter's soft edges.
            if (sweep < 0.0f) std::reverse(points.begin() + 1, points.end());
            return points;
        }
    }
    return whole;
}

void Image::DrawGraphic(Painter& painter, const UiDrawState& state) {
    const glm::vec4 tint = color * state.tint;
    if (tint.a <= 0.0f) return;
    Rect rect = state.rect;
    if (rect.Size().x <= 0.0f || rect.Size().y <= 0.0f) return;
    const std::vector<glm::vec2> polygon = FillPolygon();
    if (polygon.empty()) return;

    std::shared_ptr<Texture> picture = texture;
    if (!picture && !sprite.empty()) {
        // Asked for in screen pixels, so the picture suits the size it is shown at.
        picture = painter.Textures().Get(painter.Renderer(), sprite, rect.Size() * state.scaleFactor);
        if (!picture) return;  // missing art draws nothing (logged once by the cache)
    }

    if (!picture) {
        // A radial quarter also has four points, so the count alone doesn't prove that the area is
        // a rectangle.
        const bool whole = polygon.size() == 4 && fillMethod != FillMethod::Radial360;
        if (whole) {
            // Bars keep their rounded ends as they fill.
            DrawShape(painter, state, {rect.min + polygon[0] * rect.Size(), rect.min + polygon[2] * rect.Size()}, tint);
        } else {
            std::vector<glm::vec2> local;
            for (glm::vec2 p : polygon) local.push_back(rect.min + p * rect.Size());
            painter.FillConvex(state.transform, local, tint);
        }
        return;
    }

    // Fits the picture inside the rectangle: a square picture in 200x100 shrinks to 100x100 about
    // the same centre. The fill polygon is applied to this smaller rectangle, so the fill follows
    // the picture and not the empty margins.
    if (preserveAspect && picture->Height() > 0) {
        const float aspect = static_cast<float>(picture->Width()) / static_cast<float>(picture->Height());
        glm::vec2 size = rect.Size();
        if (size.x / size.y > aspect) size.x = size.y * aspect;
        else size.y = size.x / aspect;
        const glm::vec2 c = rect.Center();
        rect = {c - size * 0.5f, c + size * 0.5f};
    }
    if (polygon.size() == 4 && fillMethod != FillMethod::Radial360) {
        // Rectangles: bottom-left, bottom-right, top-right, top-left in the polygon.
        const int order[4] = {0, 3, 2, 1};
        Vertex2D quad[4];
        // Corners go out as bottom-left, top-left, top-right, bottom-right. The texture's v runs
        // downwards, hence 1 - p.y. A horizontal fill of 0.25 uses u from 0 to 0.25, so the
        // picture is cropped, not squeezed.
        for (int i = 0; i < 4; ++i) {
            const glm::vec2 p = polygon[order[i]];
            quad[i] = {Apply2D(state.transform, rect.min + p * rect.Size()), tint, {p.x, 1.0f - p.y}};
        }
        painter.DrawQuad(*picture, quad);
        return;
    }
    std::vector<Vertex2D> vertices;
    std::vector<int> indices;
    for (glm::vec2 p : polygon) vertices.push_back({Apply2D(state.transform, rect.min + p * rect.Size()), tint, {p.x, 1.0f - p.y}});
    // A fan around point 0, which is the centre in a partial radial fill; n points make n - 2
    // triangles.
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    painter.DrawTriangles(picture.get(), vertices, indices);
}

}  // namespace engine

namespace engine {

void Image::DrawShape(Painter& painter, const UiDrawState& state, const Rect& rect, glm::vec4 tint) {
    const float k = state.scaleFactor > 0.0f ? state.scaleFactor : 1.0f;
    // Everything is rounded to pixels first, so tiny changes of size reuse the rasters. 100x40
    // units at scale 1.5 with radius 10 and outline 2 becomes 150x60, 15 and 3. A visible outline
    // is at least one pixel wide.
    const ShapeKey key{glm::max(glm::ivec2(1), glm::ivec2(glm::round(rect.Size() * k))),
                       static_cast<int>(std::lround(cornerRadius * k)),
                       outlineWidth > 0.0f && outlineColor.a > 0.0f ? std::max(1, static_cast<int>(std::lround(outlineWidth * k))) : 0};
    // The fill reaches under the middle of the ring, so no background shows between them.
    const float fillInset = 0.5f * static_cast<float>(key.outline);
    // In that example fillInset is 1.5, cut to 1 a side, so inner is 148x58.
    const glm::ivec2 inner = glm::max(glm::ivec2(1), key.size - glm::ivec2(2 * static_cast<int>(fillInset)));
    const float fillRadius = std::max(0.0f, static_cast<float>(key.radius) - fillInset);
    // Past the corners and a pixel of soft edge the fill is solid and the ring is empty.
    const int border = std::max(key.radius, key.outline) + SOFT_EDGE_PIXELS;
    // All four rasters depend on this key, so the whole-size ones are dropped here too and remade
    // on demand.
    if (!(key == shapeKey_) || !shapeFill_) {
        shapeKey_ = key;
        // With a border of 17 pixels the strip is 35 across; a shape smaller than that is
        // rasterised at its full size.
        const glm::ivec2 strip(2 * border + 1);
        shapeFill_ = ShapeRaster::RoundedRect(glm::min(inner, strip), fillRadius);
        shapeRing_ = key.outline > 0 ? ShapeRaster::RoundedRect(glm::min(key.size, strip), static_cast<float>(key.radius), static_cast<float>(key.outline)) : nullptr;
        wholeFill_.reset();
        wholeRing_.reset();
    }
    // Floored just as inner was, so the fill raster and the rectangle it covers agree in pixels;
    // dividing by k turns it back into canvas units.
    const float inset = (fillInset > 0.0f ? std::floor(fillInset) : 0.0f) / k;
    const Rect fillRect{rect.min + inset, rect.max - inset};
    Texture* fill = key.radius > 0 ? shapeFill_.get() : nullptr;
    // When the painter declines to stretch the small raster, a full-size one is made once and kept
    // for later frames.
    if (!painter.DrawFlatShape(fill, state.transform, fillRect, tint, border, true)) {
        if (!wholeFill_) wholeFill_ = ShapeRaster::RoundedRect(inner, fillRadius);
        painter.DrawImage(*wholeFill_, state.transform, fillRect, tint);
    }
    if (!shapeRing_) return;
    // The ring takes only the alpha of the inherited tint, so it fades with its group but isn't
    // darkened by a press.
    const glm::vec4 ringColor = outlineColor * glm::vec4(1, 1, 1, state.tint.a);
    if (!painter.DrawFlatShape(shapeRing_.get(), state.transform, rect, ringColor, border, false)) {
        if (!wholeRing_) wholeRing_ = ShapeRaster::RoundedRect(key.size, static_cast<float>(key.radius), static_cast<float>(key.outline));
        painter.DrawImage(*wholeRing_, state.transform, rect, ringColor);
    }
}

}  // namespace engine
