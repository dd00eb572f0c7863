/*
 * Draws textured quads, framed shapes, filled shapes and triangles through an SDL renderer, taking
 * y-up coordinates and flipping them to SDL's y-down screen. Images go through DrawQuad, which
 * picks a plain copy, a turned copy or triangles, while rounded and convex fills become vertices
 * for DrawTriangles. With a software target set, copies and rectangle fills first try to blend
 * straight into its pixels, after flushing the renderer so that the drawing order holds. The areas
 * touched are noted along the way when a list for them is set, and clips form a stack whose top is
 * handed to SDL.
 */
#include "engine/render/Painter.h"
#include "engine/render/SoftwareBlend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace engine {

// GLM stores matrices by column, so m[2] is the translation, which takes effect through the third
// coordinate of 1 that Apply2D adds.
glm::mat3 Translate2D(glm::vec2 offset) {
    glm::mat3 m(1.0f);
    m[2] = glm::vec3(offset, 1.0f);
    return m;
}

glm::mat3 Scale2D(glm::vec2 scale) {
    glm::mat3 m(1.0f);
    m[0][0] = scale.x;
    m[1][1] = scale.y;
    return m;
}

// Turns counter-clockwise with y up: at 90 degrees the point (1, 0) lands on (0, 1).
glm::mat3 Rotate2D(float degrees) {
    const float r = glm::radians(degrees);
    const float c = std::cos(r), s = std::sin(r);
    glm::mat3 m(1.0f);
    m[0] = {c, s, 0.0f};
    m[1] = {-s, c, 0.0f};
    return m;
}

glm::vec2 Apply2D(const glm::mat3& m, glm::vec2 p) { return glm::vec2(m * glm::vec3(p, 1.0f)); }

namespace {

SDL_Color ToSdl(glm::vec4 c) {
    c = glm::clamp(c, 0.0f, 1.0f);
    return {static_cast<Uint8>(c.r * 255.0f + 0.5f), static_cast<Uint8>(c.g * 255.0f + 0.5f),
            static_cast<Uint8>(c.b * 255.0f + 0.5f), static_cast<Uint8>(c.a * 255.0f + 0.5f)};
}

// SDL 2.26's software renderer maps texels with 32-bit sums that overflow once a textured
// triangle's box (in pixels) times its texture's longest side passes about 2^29, and then reads
// outside the texture. Such triangles are split in halves (exact: colours and uvs are affine over
// a triangle) until each piece stays well under that.
constexpr double MAX_TEXTURED_SPAN = 1 << 27;
// Bounds the recursion in AppendSafe. For a right triangle with equal legs along the axes each
// level halves the box, so 32 levels shrink it about 2^32 times.
constexpr int MAX_SPLIT_DEPTH = 32;

// Compares bounding boxes only: a triangle is dropped when its whole box lies beyond one side, and
// one that just touches the border is kept.
bool OffScreen(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, glm::vec2 screen) {
    const float minX = std::min({a.position.x, b.position.x, c.position.x}), maxX = std::max({a.position.x, b.position.x, c.position.x});
    const float minY = std::min({a.position.y, b.position.y, c.position.y}), maxY = std::max({a.position.y, b.position.y, c.position.y});
    return maxX < 0.0f || maxY < 0.0f || minX > screen.x || minY > screen.y;
}

// The added pixel keeps slivers from counting as nothing: a box of 100 by 0 counts as 101.
double BoxArea(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    const double w = std::max({a.position.x, b.position.x, c.position.x}) - std::min({a.position.x, b.position.x, c.position.x});
    const double h = std::max({a.position.y, b.position.y, c.position.y}) - std::min({a.position.y, b.position.y, c.position.y});
    return (w + 1.0) * (h + 1.0);
}

// The result does not depend on the order of the two ends, so triangles that share an edge split
// it at the same point and leave no gap. Colour bytes round up: 10 and 13 give 12.
SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    auto mid = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
    return {{(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f},
            {mid(a.color.r, b.color.r), mid(a.color.g, b.color.g), mid(a.color.b, b.color.b), mid(a.color.a, b.color.a)},
            {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f}};
}

float SquaredLength(const SDL_Vertex& a, const SDL_Vertex& b) {
    const float dx = a.position.x - b.position.x, dy = a.position.y - b.position.y;
    return dx * dx + dy * dy;
}

/// Appends the triangle, split at its longest edge while it is too large for the texture.
void AppendSafe(std::vector<SDL_Vertex>& out, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                double maxBoxArea, glm::vec2 screen, int depth) {
    // Pieces still too large this deep come from absurd coordinates: dropped, never drawn unsafe.
    if (OffScreen(a, b, c, screen) || depth > MAX_SPLIT_DEPTH) return;
    if (BoxArea(a, b, c) <= maxBoxArea) {
        out.insert(out.end(), {a, b, c});
        return;
    }
    // Cutting the longest edge keeps the pieces from degenerating into ever thinner slivers. Both
    // halves keep the vertex order of the whole, and on a tie `ab` goes before `bc`, and `bc`
    // before `ca`.
    const float ab = SquaredLength(a, b), bc = SquaredLength(b, c), ca = SquaredLength(c, a);
    if (ab >= bc && ab >= ca) {
        const SDL_Vertex m = Midpoint(a, b);
        AppendSafe(out, a, m, c, maxBoxArea, screen, depth + 1);
        AppendSafe(out, m, b, c, maxBoxArea, screen, depth + 1);
    } else if (bc >= ca) {
        const SDL_Vertex m = Midpoint(b, c);
        AppendSafe(out, a, b, m, maxBoxArea, screen, depth + 1);
        AppendSafe(out, a, m, c, maxBoxArea, screen, depth + 1);
    } else {
        const SDL_Vertex m = Midpoint(c, a);
        AppendSafe(out, a, b, m, maxBoxArea, screen, depth + 1);
        AppendSafe(out, m, b, c, maxBoxArea, screen, depth + 1);
    }
}

// Splitting cannot bring an infinite coordinate into range, and NaN makes the box comparisons
// meaningless, so DrawTriangles drops such triangles before AppendSafe sees them.
bool Finite(const Vertex2D& v) { return std::isfinite(v.position.x) && std::isfinite(v.position.y); }

}  // namespace

// With no indices the vertices are taken three by three in order. A null texture means plain
// vertex colours, while a texture that fails to upload draws nothing.
void Painter::DrawTriangles(Texture* texture, const std::vector<Vertex2D>& vertices, const std::vector<int>& indices) {
    if (!renderer_ || vertices.empty()) return;
    SDL_Texture* sdlTexture = texture ? texture->Upload(renderer_) : nullptr;
    if (texture && !sdlTexture) return;
    // Kept between calls to reuse their memory; the contents belong to the current call and are
    // cleared at its start.
    thread_local std::vector<SDL_Vertex> converted;
    thread_local std::vector<SDL_Vertex> triangles;
    converted.clear();
    triangles.clear();
    converted.reserve(vertices.size());
    const float height = static_cast<float>(screen_.y);
    for (const Vertex2D& v : vertices)
        converted.push_back({{v.position.x, height - v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
    // A texture with a longest side of 1024 allows boxes of 2^27 / 1024 = 131072 pixels, about 362
    // by 362. Without a texture the limit is infinite, so nothing is split; the 1 guards the
    // division against an empty texture.
    const double maxBoxArea = texture ? MAX_TEXTURED_SPAN / std::max({texture->Width(), texture->Height(), 1})
                                      : std::numeric_limits<double>::infinity();
    const glm::vec2 screen(screen_);
    const std::size_t count = indices.empty() ? vertices.size() : indices.size();
    const int total = static_cast<int>(vertices.size());
    auto at = [&](std::size_t i) { return indices.empty() ? static_cast<int>(i) : indices[i]; };
    // One or two leftover indices at the end form no triangle and are ignored.
    for (std::size_t i = 0; i + 2 < count; i += 3) {
        const int a = at(i), b = at(i + 1), c = at(i + 2);
        // Has to precede the Finite checks, which read the vertices at these indices. A bad index
        // costs its own triangle, not the whole batch.
        if (a < 0 || b < 0 || c < 0 || a >= total || b >= total || c >= total) continue;
        if (!Finite(vertices[a]) || !Finite(vertices[b]) || !Finite(vertices[c])) continue;
        AppendSafe(triangles, converted[a], converted[b], converted[c], maxBoxArea, screen, 0);
    }
    if (triangles.empty()) return;
    // The bounds come from the pieces AppendSafe kept, so parts dropped as off-screen do not widen
    // the noted area. These positions are already y-down.
    if (drawnAreas_) {
        glm::vec2 lo(INFINITY), hi(-INFINITY);
        for (const SDL_Vertex& v : triangles) {
            lo = glm::min(lo, glm::vec2(v.position.x, v.position.y));
            hi = glm::max(hi, glm::vec2(v.position.x, v.position.y));
        }
        NoteDrawn(lo, hi);
    }
    // Each piece carries its own three vertices, so no index list is passed.
    SDL_RenderGeometry(renderer_, sdlTexture, triangles.data(), static_cast<int>(triangles.size()), nullptr, 0);
    ++drawCalls_;
}

// Builds the corners in the order DrawQuad relies on: bottom-left, top-left, top-right,
// bottom-right. Hence c[0] to c[3] runs along the picture's width and c[0] to c[1] along its
// height.
void Painter::DrawImage(Texture& texture, const glm::mat3& transform, const Rect& rect, glm::vec4 color, Rect uv) {
    if (color.a <= 0.0f) return;
    // uv.min is the top-left texel corner; rect.min is the bottom-left corner on screen.
    const Vertex2D v[4]{
        {Apply2D(transform, {rect.min.x, rect.min.y}), color, {uv.min.x, uv.max.y}},
        {Apply2D(transform, {rect.min.x, rect.max.y}), color, {uv.min.x, uv.min.y}},
        {Apply2D(transform, {rect.max.x, rect.max.y}), color, {uv.max.x, uv.min.y}},
        {Apply2D(transform, {rect.max.x, rect.min.y}), color, {uv.max.x, uv.max.y}},
    };
    DrawQuad(texture, v);
}

void Painter::DrawQuad(Texture& texture, const Vertex2D (&c)[4]) {
    if (!renderer_) return;
    const glm::vec2 eu = c[3].position - c[0].position, ev = c[1].position - c[0].position;
    const float w = glm::length(eu), h = glm::length(ev);
    if (w < 1e-3f || h < 1e-3f) return;
    // A copy can show only a true rectangle in one colour with an upright source area. The
    // right-angle test is relative to the side lengths, the fourth corner may be off by less than
    // 0.01 pixel, and sheared or shaded quads go to DrawTriangles.
    const bool rectangle = std::abs(glm::dot(eu, ev)) < 1e-3f * w * h &&
                           glm::length(c[2].position - c[1].position - eu) < 0.01f &&
                           c[0].color == c[1].color && c[0].color == c[2].color && c[0].color == c[3].color &&
                           c[0].uv.x == c[1].uv.x && c[2].uv.x == c[3].uv.x && c[1].uv.y == c[2].uv.y && c[0].uv.y == c[3].uv.y;
    SDL_Texture* sdl = rectangle ? texture.Upload(renderer_) : nullptr;
    if (!sdl) {
        static const std::vector<int> quad{0, 1, 2, 0, 2, 3};
        DrawTriangles(&texture, std::vector<Vertex2D>(std::begin(c), std::end(c)), quad);
        return;
    }
    int flip = SDL_FLIP_NONE;
    // A source rectangle cannot have a negative size, so reversed uvs are put in order here and
    // remembered as flips.
    float u0 = c[0].uv.x, u1 = c[3].uv.x, vTop = c[1].uv.y, vBottom = c[0].uv.y;
    if (u0 > u1) {
        std::swap(u0, u1);
        flip ^= SDL_FLIP_HORIZONTAL;
    }
    if (vTop > vBottom) {
        std::swap(vTop, vBottom);
        flip ^= SDL_FLIP_VERTICAL;
    }
    // A mirrored quad (up is clockwise from right) is the picture flipped upside down, then turned.
    if (eu.x * ev.y - eu.y * ev.x < 0.0f) flip ^= SDL_FLIP_VERTICAL;
    // Uvs are rounded to whole texels: 0.25 to 0.5 of a 256-texel width gives x 64 and width 64. A
    // range that rounds to nothing still takes one texel.
    const SDL_Rect src{static_cast<int>(std::lround(u0 * texture.Width())), static_cast<int>(std::lround(vTop * texture.Height())),
                       std::max(1, static_cast<int>(std::lround((u1 - u0) * texture.Width()))),
                       std::max(1, static_cast<int>(std::lround((vBottom - vTop) * texture.Height())))};
    // SDL turns a copy around the centre of its target when no pivot is passed, so the target is
    // the unturned rectangle placed around the quad's centre.
    const glm::vec2 centre = (c[0].position + c[2].position) * 0.5f;
    const SDL_FRect dst{centre.x - w * 0.5f, static_cast<float>(screen_.y) - centre.y - h * 0.5f, w, h};
    const double angle = -glm::degrees(std::atan2(eu.y, eu.x));  // SDL turns clockwise on a y-down screen
    const SDL_Color col = ToSdl(c[0].color);
    // Counted here because these copies bypass DrawTriangles, which counts its own calls.
    ++drawCalls_;
    // The noted area comes from the real corners, since `dst` does not cover a turned quad.
    if (drawnAreas_) {
        const float y = static_cast<float>(screen_.y);
        glm::vec2 lo(INFINITY), hi(-INFINITY);
        for (const Vertex2D& v : c) {
            lo = glm::min(lo, glm::vec2(v.position.x, y - v.position.y));
            hi = glm::max(hi, glm::vec2(v.position.x, y - v.position.y));
        }
        NoteDrawn(lo, hi);
    }
    if (std::abs(angle) < 1e-4 && flip == SDL_FLIP_NONE) {
        // Upright: the renderer's plain copy, which does not build a turned picture first.
        // Cut towards zero, as the renderer places a copy.
        const SDL_Rect to{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w), static_cast<int>(dst.h)};
        // The colour and alpha modulation stay on the SDL texture after use, so they are set anew
        // before the renderer's own copy. The direct blend takes the tint as an argument instead.
        if (!BlendUpright(texture, sdl, src, to, col)) {
            SDL_SetTextureColorMod(sdl, col.r, col.g, col.b);
            SDL_SetTextureAlphaMod(sdl, col.a);
            SDL_RenderCopyF(renderer_, sdl, &src, &dst);
        }
        return;
    }
    if (BlendTurnedCopy(texture, sdl, c, src, col)) return;
    SDL_SetTextureColorMod(sdl, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(sdl, col.a);
    SDL_RenderCopyExF(renderer_, sdl, &src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
}

// Tries to blend a turned quad straight into the software target. False hands the quad back to
// DrawQuad, which then uses the renderer's turned copy.
bool Painter::BlendTurnedCopy(const Texture& texture, SDL_Texture* sdl, const Vertex2D (&c)[4], const SDL_Rect& src, const SDL_Color& tint) {
    if (!softwareTarget_) return false;
    SDL_BlendMode mode;
    if (SDL_GetTextureBlendMode(sdl, &mode) != 0 || mode != SDL_BLENDMODE_BLEND) return false;
    int stride = 0;
    const std::uint32_t* pixels = texture.RendererPixels(stride);
    // The pixels are read directly, so a source area that reaches past the texture is turned down
    // before any address is formed from it.
    if (!pixels || src.x < 0 || src.y < 0 || src.x + src.w > texture.Width() || src.y + src.h > texture.Height()) return false;
    // The corners where the picture's top-left, top-right and bottom-left texels land (y down).
    const float u0 = std::min(c[0].uv.x, c[3].uv.x), v0 = std::min(c[0].uv.y, c[1].uv.y);
    const float height = static_cast<float>(screen_.y);
    // Finds the quad corner that shows a given corner of the source, so flips need no separate
    // handling. With u running from 1 to 0 across the quad, the top-left texel is found at c[2],
    // the quad's top-right. Exact comparison works because DrawQuad has already required the uvs
    // to be equal in pairs.
    const auto corner = [&](bool right, bool bottom) -> std::optional<TurnedPlacement::Point> {
        for (const Vertex2D& v : c)
            if ((v.uv.x == u0) != right && (v.uv.y == v0) != bottom) return TurnedPlacement::Point{v.position.x, height - v.position.y};
        return std::nullopt;
    };
    const auto topLeft = corner(false, false), topRight = corner(true, false), bottomLeft = corner(false, true);
    // A quad whose uvs do not vary along one axis has no opposite corner there and is left to the
    // renderer.
    if (!topLeft || !topRight || !bottomLeft) return false;
    const TurnedPlacement place{*topLeft, {topRight->x - topLeft->x, topRight->y - topLeft->y}, {bottomLeft->x - topLeft->x, bottomLeft->y - topLeft->y}};
    // Direct blending bypasses the renderer's clip, so the clip is passed along, and pending draws
    // are flushed first to stay underneath.
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_RenderFlush(renderer_);
    // `stride` counts pixels, not bytes, as it steps a 32-bit pointer.
    return BlendTurned(*softwareTarget_, clipped ? &clip : nullptr, pixels + static_cast<std::ptrdiff_t>(src.y) * stride + src.x, stride, src.w, src.h, place, tint);
}

// Draws a quad filled with a single picture colour as a plain rectangle, without a texture. False
// means nothing was drawn, because the quad is tiny, tilted, mirrored, translucent or unevenly
// coloured. The top byte of `argb` is not read: the fill is opaque.
bool Painter::DrawSolidQuad(std::uint32_t argb, const Vertex2D (&c)[4]) {
    if (!renderer_) return false;
    const glm::vec2 eu = c[3].position - c[0].position, ev = c[1].position - c[0].position;
    const float w = glm::length(eu), h = glm::length(ev);
    const SDL_Color tint = ToSdl(c[0].color);
    // Relative to the side length: an edge 1000 pixels long may rise by 0.1 pixel and still count
    // as upright.
    constexpr float slant = 1e-4f;
    if (w < 1e-3f || h < 1e-3f || tint.a != 255 || std::abs(eu.y) > slant * w || std::abs(ev.x) > slant * h || eu.x < 0.0f || ev.y < 0.0f)
        return false;
    for (const Vertex2D& v : c)
        if (v.color != c[0].color) return false;
    // Placed as DrawQuad places an upright copy (its centre and size, cut towards zero), coloured
    // as the renderer's colour modulation colours an opaque picture.
    const glm::vec2 centre = (c[0].position + c[2].position) * 0.5f;
    const SDL_Rect to{static_cast<int>(centre.x - w * 0.5f), static_cast<int>(static_cast<float>(screen_.y) - centre.y - h * 0.5f),
                      static_cast<int>(w), static_cast<int>(h)};
    // The division cuts off the fraction: 200 with a modulation of 128 gives 25600 / 255 = 100.
    // The float trip to FillRect keeps that value, as ToSdl rounds it back to 100.
    const auto channel = [](std::uint32_t picture, Uint8 mod) { return static_cast<float>(picture * mod / 255u) / 255.0f; };
    FillRect(to, {channel((argb >> 16) & 0xFF, tint.r), channel((argb >> 8) & 0xFF, tint.g), channel(argb & 0xFF, tint.b), 1.0f});
    return true;
}

// Tries to blend an unturned copy into the software target, for DrawQuad and Copy. On false the
// caller lets the renderer make the copy.
bool Painter::BlendUpright(const Texture& texture, SDL_Texture* sdl, const SDL_Rect& src, const SDL_Rect& to, const SDL_Color& tint) {
    if (!softwareTarget_) return false;
    SDL_BlendMode mode;
    if (SDL_GetTextureBlendMode(sdl, &mode) != 0 || mode != SDL_BLENDMODE_BLEND) return false;
    int stride = 0;
    const std::uint32_t* pixels = texture.RendererPixels(stride);
    if (!pixels || src.x < 0 || src.y < 0 || src.x + src.w > texture.Width() || src.y + src.h > texture.Height()) return false;
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    const std::uint32_t* from = pixels + static_cast<std::ptrdiff_t>(src.y) * stride + src.x;
    if (to.w != src.w || to.h != src.h) {
        // Scaled (a breath, a punch): only where no clip cuts it, as the renderer's clipping of a
        // scaled copy shifts its source.
        SDL_Rect inside;
        // BlendScaled is given no clip, so the target has to lie wholly inside it: one spanning x
        // 90 to 110 under a clip that ends at 100 goes to the renderer.
        if (clipped && !(SDL_IntersectRect(&to, &clip, &inside) && SDL_RectEquals(&inside, &to))) return false;
        SDL_RenderFlush(renderer_);
        return BlendScaled(*softwareTarget_, to, from, stride, src.w, src.h, tint);
    }
    // What the renderer still holds must land first, under this.
    SDL_RenderFlush(renderer_);
    if (texture.BlendsExactly()) return BlendCopyExact(*softwareTarget_, to, clipped ? &clip : nullptr, from, stride, tint);
    return BlendCopy(*softwareTarget_, to, clipped ? &clip : nullptr, from, stride, tint);
}

// Draws a framed shape in nine parts: corners copied, edges handed to DrawShapeEdge, the middle
// optionally filled. True also covers cases with nothing to draw, such as a transparent colour or
// an empty target. False is returned before anything is drawn, for a turned or sheared matrix or a
// border that does not fit the picture.
bool Painter::DrawFlatShape(Texture* frame, const glm::mat3& m, const Rect& rect, glm::vec4 color, int border, bool solidMiddle) {
    if (std::abs(m[0][1]) > 1e-6f || std::abs(m[1][0]) > 1e-6f) return false;
    if (!renderer_ || color.a <= 0.0f) return true;
    const glm::vec2 a = Apply2D(m, rect.min), b = Apply2D(m, rect.max);
    // Sorting the corners keeps the size positive under a mirroring matrix; the frame itself is
    // not mirrored.
    const glm::vec2 lo = glm::min(a, b), hi = glm::max(a, b);
    // Cut towards zero, as the software renderer cuts a copy's target.
    const SDL_Rect dst{static_cast<int>(lo.x), static_cast<int>(static_cast<float>(screen_.y) - hi.y), static_cast<int>(hi.x - lo.x),
                       static_cast<int>(hi.y - lo.y)};
    if (dst.w <= 0 || dst.h <= 0) return true;
    SDL_Texture* sdl = frame ? frame->Upload(renderer_) : nullptr;
    if (frame && !sdl) return true;
    const glm::ivec2 size = frame ? glm::ivec2(frame->Width(), frame->Height()) : glm::ivec2(0);
    const int edge = frame ? border : 0;
    // Opposite corners must not overlap in the picture: a border of 12 needs at least 24 texels
    // each way.
    if (frame && (edge <= 0 || 2 * edge > std::min(size.x, size.y))) return false;
    // A shape smaller on screen than its two corners (a panel growing in) has them shrunk to fit.
    const int screenEdge = std::min({edge, dst.w / 2, dst.h / 2});
    const SDL_Color c = ToSdl(color);
    // Column and row cuts, in the picture and on the screen: the corners stay unscaled and the
    // edges stretch along their length only, where the picture does not change.
    const int sx[4] = {0, edge, size.x - edge, size.x}, sy[4] = {0, edge, size.y - edge, size.y};
    // With a 32-texel picture and a border of 8 the source cuts are 0, 8, 24, 32, and a shape 100
    // wide at x 10 is cut at 10, 18, 102, 110. Without a frame the border is 0, so the middle
    // covers the whole shape.
    const int dx[4] = {dst.x, dst.x + screenEdge, dst.x + dst.w - screenEdge, dst.x + dst.w};
    const int dy[4] = {dst.y, dst.y + screenEdge, dst.y + dst.h - screenEdge, dst.y + dst.h};
    if (sdl) {
        // Copy does not set the modulation itself, so it has to be in place before the loop for
        // copies that fall back to the renderer.
        SDL_SetTextureColorMod(sdl, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(sdl, c.a);
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                if (row == 1 && col == 1) continue;
                const SDL_Rect from{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
                const SDL_Rect to{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
                // A border of exactly half the picture leaves the strips between the corners
                // empty, and so can a small target.
                if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) continue;
                if (row == 1 || col == 1) DrawShapeEdge(*frame, sdl, from, to, color, col == 1);
                else Copy(*frame, sdl, from, to, c);
            }
    }
    const SDL_Rect middle{dx[1], dy[1], dx[2] - dx[1], dy[2] - dy[1]};
    if (solidMiddle && middle.w > 0 && middle.h > 0) FillRect(middle, color);
    return true;
}

// The texture's modulation must already match `tint`: the direct blend uses the argument, the
// renderer what is set on the texture.
void Painter::Copy(const Texture& texture, SDL_Texture* sdl, const SDL_Rect& from, const SDL_Rect& to, const SDL_Color& tint) {
    ++drawCalls_;
    NoteDrawn(to);
    if (!BlendUpright(texture, sdl, from, to, tint)) SDL_RenderCopy(renderer_, sdl, &from, &to);
}

// Draws one side of a frame, `alongX` for top and bottom, replacing as much of the copy as it can
// with plain fills.
void Painter::DrawShapeEdge(const Texture& frame, SDL_Texture* sdl, const SDL_Rect& from, const SDL_Rect& to, glm::vec4 color, bool alongX) {
    // The picture's alpha, from the pixels it was made from or from the renderer's copy.
    const PixelImage& pixels = frame.Pixels();
    int stride = 0;
    const std::uint32_t* held = pixels.Empty() ? frame.RendererPixels(stride) : nullptr;
    // Bands map one to one only while the thickness is unscaled. Corners shrunk to fit a small
    // shape break that, so the edge is then copied whole, as it is when no alpha can be read.
    if ((pixels.Empty() && !held) || (alongX ? from.h != to.h : from.w != to.w)) {
        Copy(frame, sdl, from, to, ToSdl(color));
        return;
    }
    // A straight edge is the same across its length: read its alpha once, across it, through
    // its middle. Solid runs are plain fills, empty ones are skipped, and only the soft rows
    // (or columns) between them are copied from the picture.
    const int depth = alongX ? from.h : from.w;
    const int middle = alongX ? from.x + from.w / 2 : from.y + from.h / 2;
    auto alpha = [&](int i) {
        const int x = alongX ? middle : from.x + i, y = alongX ? from.y + i : middle;
        if (held) return static_cast<std::uint8_t>(held[static_cast<std::ptrdiff_t>(y) * stride + x] >> 24);
        return pixels.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(pixels.width) + static_cast<std::size_t>(x)) * 4 + 3];
    };
    auto band = [&](const SDL_Rect& r, int start, int length) {
        return alongX ? SDL_Rect{r.x, r.y + start, r.w, length} : SDL_Rect{r.x + start, r.y, length, r.h};
    };
    // Walks across the thickness in runs of equal kind: alphas 0, 0, 90, 200, 255, 255 become two
    // skipped rows, one copy of two rows and one fill of two rows.
    for (int start = 0; start < depth;) {
        const std::uint8_t first = alpha(start);
        const bool solid = first == 255, empty = first == 0;
        int end = start + 1;
        while (end < depth && (solid || empty ? alpha(end) == first : alpha(end) != 0 && alpha(end) != 255)) ++end;
        // The fill uses the tint alone, so it matches the copied bands where the frame's solid
        // texels are white.
        if (solid) FillRect(band(to, start, end - start), color);
        else if (!empty) Copy(frame, sdl, band(from, start, end - start), band(to, start, end - start), ToSdl(color));
        start = end;
    }
}

// Fills a rectangle given in y-down pixels. The area is noted before clipping, so it can be larger
// than what is painted.
void Painter::FillRect(const SDL_Rect& rect, glm::vec4 color) {
    const SDL_Color c = ToSdl(color);
    ++drawCalls_;
    NoteDrawn(rect);
    if (softwareTarget_) {
        SDL_Rect area = rect;
        SDL_Rect clip;
        SDL_RenderGetClipRect(renderer_, &clip);
        // Nothing is left inside the clip, so there is nothing to flush or fill.
        if (SDL_RenderIsClipEnabled(renderer_) && !SDL_IntersectRect(&rect, &clip, &area)) return;
        // What the renderer still holds must land first, under this.
        SDL_RenderFlush(renderer_);
        if (c.a < 255 ? BlendFillRect(*softwareTarget_, area, c) : FillOpaqueRect(*softwareTarget_, area, c)) return;
    }
    // An opaque colour covers what is under it: a plain fill, without the blending work.
    if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer_, &rect);
    // The draw blend mode is renderer state; it goes back to blending because translucent fills do
    // not set it themselves.
    if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Fills a convex outline, given in either winding, as a solid core with a fading rim one pixel
// wide. The points are transformed first, so the rim stays one pixel wide at any scale.
void Painter::FillConvex(const glm::mat3& transform, const std::vector<glm::vec2>& local, glm::vec4 color) {
    if (local.size() < 3 || color.a <= 0.0f || !renderer_) return;
    const std::size_t n = local.size();
    thread_local std::vector<glm::vec2> p;
    p.clear();
    for (glm::vec2 q : local) p.push_back(Apply2D(transform, q));
    // The shoelace sum gives twice the signed area, positive for counter-clockwise points. Near
    // zero the outline has collapsed and has no outer side.
    float area = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 a = p[i], b = p[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    if (std::abs(area) < 1e-4f) return;
    const float outward = area > 0.0f ? 1.0f : -1.0f;  // counter-clockwise: right-hand normals point out

    // Half a pixel in, half a pixel out with alpha 0: edges look smooth without multisampling.
    thread_local std::vector<Vertex2D> v;
    thread_local std::vector<int> idx;
    v.clear();
    idx.clear();
    glm::vec4 clear = color;
    clear.a = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 prev = p[(i + n - 1) % n], cur = p[i], next = p[(i + 1) % n];
        glm::vec2 e0 = cur - prev, e1 = next - cur;
        const float l0 = glm::length(e0), l1 = glm::length(e1);
        // Repeated points give an edge without direction, which borrows its neighbour's.
        // RoundedOutline makes such points when the radius is half a side and two arcs meet.
        e0 = l0 > 1e-6f ? e0 / l0 : e1 / std::max(l1, 1e-6f);
        e1 = l1 > 1e-6f ? e1 / l1 : e0;
        const glm::vec2 n0 = glm::vec2(e0.y, -e0.x) * outward, n1 = glm::vec2(e1.y, -e1.x) * outward;
        glm::vec2 miter = n0 + n1;
        const float ml = glm::length(miter);
        miter = ml > 1e-6f ? miter / ml : n0;
        // Lengthens the step at corners so that both edges still move half a pixel. At a right
        // angle the dot product is 0.707, the scale 1.414 and the step 0.707 along the diagonal;
        // sharp corners stop at a scale of 2.
        const float scale = std::min(2.0f, 1.0f / std::max(0.5f, glm::dot(miter, n0)));
        // Each point yields an even-numbered inner vertex in full colour and an odd-numbered outer
        // one with alpha 0; the index loops below depend on this pairing.
        v.push_back({cur - miter * (0.5f * scale), color, {}});
        v.push_back({cur + miter * (0.5f * scale), clear, {}});
    }
    // A fan over the inner vertices, which works because the outline is convex: four points give
    // 0, 2, 4 and 0, 4, 6.
    for (std::size_t i = 1; i + 1 < n; ++i) {
        idx.push_back(0);
        idx.push_back(static_cast<int>(2 * i));
        idx.push_back(static_cast<int>(2 * (i + 1)));
    }
    // Two triangles per side join the inner and outer rings; the modulo closes the last side onto
    // the first.
    for (std::size_t i = 0; i < n; ++i) {
        const int a = static_cast<int>(2 * i), b = static_cast<int>(2 * ((i + 1) % n));
        idx.insert(idx.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
    DrawTriangles(nullptr, v, idx);
}

namespace {

// Lists the outline counter-clockwise from the bottom-right corner, with segments + 1 points per
// corner, so 12 for two segments. The radius is held to half the shorter side, and a radius of 0
// gives the plain rectangle.
void RoundedOutline(std::vector<glm::vec2>& out, const Rect& r, float radius, int segments) {
    out.clear();
    radius = std::clamp(radius, 0.0f, 0.5f * std::min(r.Size().x, r.Size().y));
    if (radius <= 0.0f) {
        out = {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}};
        return;
    }
    const glm::vec2 centres[4] = {{r.max.x - radius, r.min.y + radius},
                                  {r.max.x - radius, r.max.y - radius},
                                  {r.min.x + radius, r.max.y - radius},
                                  {r.min.x + radius, r.min.y + radius}};
    const float startAngles[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    for (int c = 0; c < 4; ++c)
        for (int s = 0; s <= segments; ++s) {
            const float a = glm::radians(startAngles[c] + 90.0f * static_cast<float>(s) / static_cast<float>(segments));
            out.push_back(centres[c] + radius * glm::vec2(std::cos(a), std::sin(a)));
        }
}

}  // namespace

// Paints the outline as a full shape and then the smaller inner shape over it, so the order of the
// two fills matters.
void Painter::FillRoundedRect(const glm::mat3& transform, const Rect& rect, float radius, glm::vec4 color,
                              float outlineWidth, glm::vec4 outlineColor) {
    // The root of the determinant is the mean scale: 2 across and 8 up give 4. It serves only to
    // choose the number of arc segments.
    const float pixelScale = std::sqrt(std::abs(transform[0][0] * transform[1][1] - transform[0][1] * transform[1][0]));
    // About one segment for every three pixels of radius: 24 gives 8, and 100 is held at 16.
    const int segments = std::clamp(static_cast<int>(radius * pixelScale / 3.0f), 2, 16);
    thread_local std::vector<glm::vec2> points;
    if (outlineWidth > 0.0f && outlineColor.a > 0.0f) {
        RoundedOutline(points, rect, radius, segments);
        FillConvex(transform, points, outlineColor);
        const Rect inner{rect.min + outlineWidth, rect.max - outlineWidth};
        // The outline fills the whole rectangle, so no inner shape is left.
        if (inner.Size().x <= 0.0f || inner.Size().y <= 0.0f) return;
        // Reducing the radius by the outline's width keeps both arcs around the same centre, so
        // the outline stays evenly thick.
        RoundedOutline(points, inner, std::max(0.0f, radius - outlineWidth), segments);
        FillConvex(transform, points, color);
        return;
    }
    RoundedOutline(points, rect, radius, segments);
    FillConvex(transform, points, color);
}

// Narrows the clip to the overlap with the enclosing one for as long as the scope lives. Scopes
// must end in reverse order, since the destructor removes whatever is on top.
Painter::ClipScope::ClipScope(Painter& painter, const Rect& screenRect)
    : painter_(painter), hadClip_(!painter.clips_.empty()), previous_(hadClip_ ? painter.clips_.back() : Rect{}) {
    Rect r = screenRect;
    if (hadClip_) {
        r.min = glm::max(r.min, previous_.min);
        // Keeps max from falling below min: 150 to 200 inside 0 to 100 becomes the empty range 150
        // to 150, which ApplyClip turns into a clip that shows nothing.
        r.max = glm::max(r.min, glm::min(r.max, previous_.max));
    }
    painter_.clips_.push_back(r);
    painter_.ApplyClip();
}

Painter::ClipScope::~ClipScope() {
    painter_.clips_.pop_back();
    painter_.ApplyClip();
}

void Painter::NoteDrawn(glm::vec2 lo, glm::vec2 hi) {
    // Written as a negated comparison so that NaN bounds are rejected too, along with bounds that
    // no vertex ever updated.
    if (!drawnAreas_ || !(lo.x <= hi.x && lo.y <= hi.y)) return;
    // A pixel more on every side: the renderer's own rounding of a copy or a triangle edge.
    const glm::vec2 from = glm::clamp(glm::floor(lo) - 1.0f, glm::vec2(0.0f), glm::vec2(screen_));
    // Bounds of 10.3 to 20.6 are noted as 9 to 22, cut to the screen.
    const glm::vec2 to = glm::clamp(glm::ceil(hi) + 1.0f, glm::vec2(0.0f), glm::vec2(screen_));
    NoteDrawn(SDL_Rect{static_cast<int>(from.x), static_cast<int>(from.y), static_cast<int>(to.x - from.x), static_cast<int>(to.y - from.y)});
}

// Takes y-down pixels; a rectangle wholly off the screen adds no entry.
void Painter::NoteDrawn(const SDL_Rect& rect) {
    if (!drawnAreas_) return;
    const SDL_Rect screen{0, 0, screen_.x, screen_.y};
    SDL_Rect area;
    if (SDL_IntersectRect(&rect, &screen, &area)) drawnAreas_->push_back({area.x, area.y, area.w, area.h});
}

// Hands the top of the clip stack to SDL, or lifts clipping when the stack is empty; it has to run
// after each push and pop.
void Painter::ApplyClip() {
    if (!renderer_) return;
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect& r = clips_.back();
    const int x0 = static_cast<int>(std::floor(r.min.x)), x1 = static_cast<int>(std::ceil(r.max.x));
    // Rounding outwards keeps partly covered pixels. On a screen 100 high, y 10.2 to 20.5 becomes
    // 10 to 21, so the SDL clip starts at 79 and is 11 high.
    const int y0 = static_cast<int>(std::floor(r.min.y)), y1 = static_cast<int>(std::ceil(r.max.y));
    // An empty SDL clip rect would mean "no clip": keep at least one pixel, off-screen.
    SDL_Rect clip{x0, screen_.y - y1, std::max(1, x1 - x0), std::max(1, y1 - y0)};
    if (x1 <= x0 || y1 <= y0) clip = {-10, -10, 1, 1};
    SDL_RenderSetClipRect(renderer_, &clip);
}

}  // namespace engine
