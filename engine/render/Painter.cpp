#include "engine/render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace engine {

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

}  // namespace

void Painter::DrawTriangles(Texture* texture, const std::vector<Vertex2D>& vertices, const std::vector<int>& indices) {
    if (!renderer_ || vertices.empty()) return;
    SDL_Texture* sdlTexture = texture ? texture->Upload(renderer_) : nullptr;
    if (texture && !sdlTexture) return;
    thread_local std::vector<SDL_Vertex> converted;
    converted.clear();
    converted.reserve(vertices.size());
    const float height = static_cast<float>(screen_.y);
    for (const Vertex2D& v : vertices)
        converted.push_back({{v.position.x, height - v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
    SDL_RenderGeometry(renderer_, sdlTexture, converted.data(), static_cast<int>(converted.size()),
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
    ++drawCalls_;
}

void Painter::DrawImage(Texture& texture, const glm::mat3& transform, const Rect& rect, glm::vec4 color, Rect uv) {
    if (color.a <= 0.0f) return;
    // uv.min is the top-left texel corner; rect.min is the bottom-left corner on screen.
    const std::vector<Vertex2D> v{
        {Apply2D(transform, {rect.min.x, rect.min.y}), color, {uv.min.x, uv.max.y}},
        {Apply2D(transform, {rect.min.x, rect.max.y}), color, {uv.min.x, uv.min.y}},
        {Apply2D(transform, {rect.max.x, rect.max.y}), color, {uv.max.x, uv.min.y}},
        {Apply2D(transform, {rect.max.x, rect.min.y}), color, {uv.max.x, uv.max.y}},
    };
    static const std::vector<int> quad{0, 1, 2, 0, 2, 3};
    DrawTriangles(&texture, v, quad);
}

void Painter::FillConvex(const glm::mat3& transform, const std::vector<glm::vec2>& local, glm::vec4 color) {
    if (local.size() < 3 || color.a <= 0.0f || !renderer_) return;
    const std::size_t n = local.size();
    thread_local std::vector<glm::vec2> p;
    p.clear();
    for (glm::vec2 q : local) p.push_back(Apply2D(transform, q));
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
        e0 = l0 > 1e-6f ? e0 / l0 : e1 / std::max(l1, 1e-6f);
        e1 = l1 > 1e-6f ? e1 / l1 : e0;
        const glm::vec2 n0 = glm::vec2(e0.y, -e0.x) * outward, n1 = glm::vec2(e1.y, -e1.x) * outward;
        glm::vec2 miter = n0 + n1;
        const float ml = glm::length(miter);
        miter = ml > 1e-6f ? miter / ml : n0;
        const float scale = std::min(2.0f, 1.0f / std::max(0.5f, glm::dot(miter, n0)));
        v.push_back({cur - miter * (0.5f * scale), color, {}});
        v.push_back({cur + miter * (0.5f * scale), clear, {}});
    }
    for (std::size_t i = 1; i + 1 < n; ++i) {
        idx.push_back(0);
        idx.push_back(static_cast<int>(2 * i));
        idx.push_back(static_cast<int>(2 * (i + 1)));
    }
    for (std::size_t i = 0; i < n; ++i) {
        const int a = static_cast<int>(2 * i), b = static_cast<int>(2 * ((i + 1) % n));
        idx.insert(idx.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
    DrawTriangles(nullptr, v, idx);
}

namespace {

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

void Painter::FillRoundedRect(const glm::mat3& transform, const Rect& rect, float radius, glm::vec4 color,
                              float outlineWidth, glm::vec4 outlineColor) {
    const float pixelScale = std::sqrt(std::abs(transform[0][0] * transform[1][1] - transform[0][1] * transform[1][0]));
    const int segments = std::clamp(static_cast<int>(radius * pixelScale / 3.0f), 2, 16);
    thread_local std::vector<glm::vec2> points;
    if (outlineWidth > 0.0f && outlineColor.a > 0.0f) {
        RoundedOutline(points, rect, radius, segments);
        FillConvex(transform, points, outlineColor);
        const Rect inner{rect.min + outlineWidth, rect.max - outlineWidth};
        if (inner.Size().x <= 0.0f || inner.Size().y <= 0.0f) return;
        RoundedOutline(points, inner, std::max(0.0f, radius - outlineWidth), segments);
        FillConvex(transform, points, color);
        return;
    }
    RoundedOutline(points, rect, radius, segments);
    FillConvex(transform, points, color);
}

Painter::ClipScope::ClipScope(Painter& painter, const Rect& screenRect)
    : painter_(painter), hadClip_(!painter.clips_.empty()), previous_(hadClip_ ? painter.clips_.back() : Rect{}) {
    Rect r = screenRect;
    if (hadClip_) {
        r.min = glm::max(r.min, previous_.min);
        r.max = glm::max(r.min, glm::min(r.max, previous_.max));
    }
    painter_.clips_.push_back(r);
    painter_.ApplyClip();
}

Painter::ClipScope::~ClipScope() {
    painter_.clips_.pop_back();
    painter_.ApplyClip();
}

void Painter::ApplyClip() {
    if (!renderer_) return;
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect& r = clips_.back();
    const int x0 = static_cast<int>(std::floor(r.min.x)), x1 = static_cast<int>(std::ceil(r.max.x));
    const int y0 = static_cast<int>(std::floor(r.min.y)), y1 = static_cast<int>(std::ceil(r.max.y));
    // An empty SDL clip rect would mean "no clip": keep at least one pixel, off-screen.
    SDL_Rect clip{x0, screen_.y - y1, std::max(1, x1 - x0), std::max(1, y1 - y0)};
    if (x1 <= x0 || y1 <= y0) clip = {-10, -10, 1, 1};
    SDL_RenderSetClipRect(renderer_, &clip);
}

}  // namespace engine
