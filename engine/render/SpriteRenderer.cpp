#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderSystem.h"

namespace engine {

glm::vec2 SpriteRenderer::LocalSize() const {
    if (size.x != 0.0f || size.y != 0.0f) return size;
    const float ppu = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    if (material.mainTexture) return material.mainTexture->Size() / ppu;
    if (sprite.empty()) return glm::vec2(0.0f);
    if (RenderSystem* render = RenderSystem::Find())
        if (auto natural = render->Textures().NaturalSize(sprite)) return *natural / ppu;
    return glm::vec2(0.0f);
}

glm::vec2 SpriteRenderer::LocalMin() const { return -pivot * LocalSize(); }

Box SpriteRenderer::Bounds() const {
    const glm::vec2 s = LocalSize();
    const glm::vec2 lo = -pivot * s;
    const glm::mat4 world = HostTransform().LocalToWorld();
    const auto toWorld = [&world](glm::vec2 corner) { return glm::vec3(world * glm::vec4(corner, 0.0f, 1.0f)); };
    Box b{toWorld(lo), glm::vec3(0.0f)};
    for (glm::vec2 corner : {lo + glm::vec2(s.x, 0.0f), lo + s, lo + glm::vec2(0.0f, s.y)}) b.Encapsulate(toWorld(corner));
    return b;
}

namespace {

struct Span {
    float from, to;    // part of the quad, 0..1
    float uFrom, uTo;  // part of the picture, 0..1
};

// A texture offset wraps around: the quad is split where the picture's edge passes through it.
int Spans(float offset, Span out[2]) {
    const float f = offset - std::floor(offset);
    if (f < 1e-5f || f > 1.0f - 1e-5f) {
        out[0] = {0.0f, 1.0f, 0.0f, 1.0f};
        return 1;
    }
    out[0] = {0.0f, 1.0f - f, f, 1.0f};
    out[1] = {1.0f - f, 1.0f, 0.0f, f};
    return 2;
}

}  // namespace

void SpriteRenderer::DrawWorld(Painter& painter, const Camera& camera, const glm::vec4& ambient) {
    const glm::vec4 color = material.color * ambient;
    if (color.a <= 0.0f) return;
    if (blendSprite.empty()) {
        DrawPicture(painter, camera, false, color);
        return;
    }
    // The second picture goes over the whole first one: where both are opaque this is the
    // exact cross-fade, and the outline never turns see-through half way.
    const float blend = std::clamp(material.GetFloat(blendFloat), 0.0f, 1.0f);
    if (blend < 1.0f) DrawPicture(painter, camera, false, color);
    if (blend > 0.0f) DrawPicture(painter, camera, true, {glm::vec3(color), color.a * blend});
}

void SpriteRenderer::DrawPicture(Painter& painter, const Camera& camera, bool second, glm::vec4 color) {
    const glm::vec2 s = LocalSize();
    if (s.x == 0.0f || s.y == 0.0f) return;
    const glm::vec2 lo = -pivot * s;
    const glm::mat4 world = HostTransform().LocalToWorld();
    auto toScreen = [&](glm::vec2 local) {
        const glm::vec3 w = glm::vec3(world * glm::vec4(local, 0.0f, 1.0f));
        return glm::vec2(camera.WorldToScreenPoint(w));
    };
    const glm::vec2 origin = toScreen(lo);
    const glm::vec2 drawn{glm::length(toScreen(lo + glm::vec2(s.x, 0.0f)) - origin),
                          glm::length(toScreen(lo + glm::vec2(0.0f, s.y)) - origin)};
    if (drawn.x < 0.25f && drawn.y < 0.25f) return;

    // A main texture stands for the first picture only.
    std::shared_ptr<Texture> texture = second ? nullptr : material.mainTexture;
    if (!texture) texture = painter.Textures().Get(painter.Renderer(), second ? blendSprite : sprite, drawn);
    if (!texture) return;

    Span xs[2], ys[2];
    const int nx = Spans(material.mainTextureOffset.x, xs);
    const int ny = Spans(material.mainTextureOffset.y, ys);
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            Vertex2D quad[4];
            int k = 0;
            for (auto [cx, cy] : {std::pair{0, 0}, {0, 1}, {1, 1}, {1, 0}}) {
                const float x = cx ? xs[i].to : xs[i].from, y = cy ? ys[j].to : ys[j].from;
                float u = cx ? xs[i].uTo : xs[i].uFrom, vUp = cy ? ys[j].uTo : ys[j].uFrom;
                if (flipX) u = 1.0f - u;
                if (flipY) vUp = 1.0f - vUp;
                quad[k++] = {toScreen(lo + glm::vec2(x, y) * s), color, {u, 1.0f - vUp}};
            }
            painter.DrawQuad(*texture, quad);
        }
}

}  // namespace engine
