#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawKey.h"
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

struct WrapSpan {
    float from, to;    // part of the quad, 0..1
    float uFrom, uTo;  // part of the picture, 0..1
};

// A texture offset wraps around: the quad is split where the picture's edge passes through it.
int WrapSpans(float offset, WrapSpan out[2]) {
    const float f = offset - std::floor(offset);
    if (f < 1e-5f || f > 1.0f - 1e-5f) {
        out[0] = {0.0f, 1.0f, 0.0f, 1.0f};
        return 1;
    }
    out[0] = {0.0f, 1.0f - f, f, 1.0f};
    out[1] = {1.0f - f, 1.0f, 0.0f, f};
    return 2;
}

/// Screen corners in a y-up frame: upright when the picture's edges run along the screen's.
bool Upright(const Vertex2D (&quad)[4]) {
    const glm::vec2 across = quad[3].position - quad[0].position, up = quad[1].position - quad[0].position;
    constexpr float slant = 1e-4f;
    return std::abs(across.y) <= slant * std::abs(across.x) && std::abs(up.x) <= slant * std::abs(up.y);
}

/// The map from the picture's uv square about its centre to screen pixels with y down, read
/// off three corners of the quad.
glm::mat2 UvToScreen(const Vertex2D (&quad)[4], float screenHeight) {
    const auto down = [screenHeight](glm::vec2 p) { return glm::vec2(p.x, screenHeight - p.y); };
    const glm::mat2 uv(quad[3].uv - quad[0].uv, quad[1].uv - quad[0].uv);
    const glm::mat2 screen(down(quad[3].position) - down(quad[0].position), down(quad[1].position) - down(quad[0].position));
    return screen * glm::inverse(uv);
}

/// A turned SVG picture drawn from a raster made turned (smooth edges), upright and unscaled.
bool DrawTurned(Painter& painter, const std::string& sprite, const Vertex2D (&quad)[4], const glm::mat2& turn) {
    const std::shared_ptr<Texture> turned = painter.Textures().GetTurned(painter.Renderer(), sprite, turn);
    if (!turned) return false;
    const glm::vec2 centre = (quad[0].position + quad[2].position) * 0.5f, half = turned->Size() * 0.5f;
    const glm::vec4 color = quad[0].color;
    const Vertex2D upright[4]{{centre - half, color, {0.0f, 1.0f}},
                              {{centre.x - half.x, centre.y + half.y}, color, {0.0f, 0.0f}},
                              {centre + half, color, {1.0f, 0.0f}},
                              {{centre.x + half.x, centre.y - half.y}, color, {1.0f, 1.0f}}};
    painter.DrawQuad(*turned, upright);
    return true;
}

}  // namespace

bool SpriteRenderer::Spinning(const glm::mat2& turn) {
    // Fast: a corner moves more than a few pixels from one frame to the next.
    constexpr float fast = 4.0f;
    const glm::mat2 moved = turn - lastTurn_;
    const float corner = std::max(glm::length(moved * glm::vec2(0.5f, 0.5f)), glm::length(moved * glm::vec2(0.5f, -0.5f)));
    fastFrames_ = corner > fast ? fastFrames_ + 1 : 0;
    lastTurn_ = turn;
    return fastFrames_ > SPINNING_FRAMES;
}

std::optional<std::uint64_t> SpriteRenderer::StillKey() const {
    if (fastFrames_ > 0) return std::nullopt;
    DrawKey key;
    key.Add(HostTransform().LocalToWorld()).Add(std::string_view(sprite)).Add(std::string_view(blendSprite)).Add(size).Add(pixelsPerUnit);
    key.Add(pivot).Add(flipX).Add(flipY).Add(material.color).Add(material.mainTextureOffset).Add(material.mainTexture.get());
    if (!blendSprite.empty()) key.Add(material.GetFloat(blendFloat));
    return key.Value();
}

bool SpriteRenderer::PrepareTurned() const {
    RenderSystem* render = RenderSystem::Find();
    const Camera* camera = Camera::Main();
    const glm::vec2 s = LocalSize();
    if (!render || !camera || sprite.empty() || material.mainTexture || s.x == 0.0f || s.y == 0.0f) return false;
    const glm::vec2 lo = -pivot * s;
    const glm::mat4 world = HostTransform().LocalToWorld();
    // Screen pixels with y down, as DrawPicture reads them off its quad.
    const auto toScreen = [&](glm::vec2 local) {
        const glm::vec2 p(camera->WorldToScreenPoint(glm::vec3(world * glm::vec4(local, 0.0f, 1.0f))));
        return glm::vec2(p.x, -p.y);
    };
    const glm::vec2 origin = toScreen(lo);
    const glm::mat2 uvToScreen(toScreen(lo + glm::vec2(s.x, 0.0f)) - origin, origin - toScreen(lo + glm::vec2(0.0f, s.y)));
    return render->PrepareTurned(sprite, uvToScreen);
}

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
    const std::string& picture = second ? blendSprite : sprite;
    // A main texture stands for the first picture only.
    const std::shared_ptr<Texture> mainTexture = second ? nullptr : material.mainTexture;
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

    WrapSpan xs[2], ys[2];
    const int nx = WrapSpans(material.mainTextureOffset.x, xs);
    const int ny = WrapSpans(material.mainTextureOffset.y, ys);
    const auto corners = [&](const WrapSpan& x, const WrapSpan& y, Vertex2D (&quad)[4]) {
        int k = 0;
        for (auto [cx, cy] : {std::pair{0, 0}, {0, 1}, {1, 1}, {1, 0}}) {
            const float px = cx ? x.to : x.from, py = cy ? y.to : y.from;
            float u = cx ? x.uTo : x.uFrom, vUp = cy ? y.uTo : y.uFrom;
            if (flipX) u = 1.0f - u;
            if (flipY) vUp = 1.0f - vUp;
            quad[k++] = {toScreen(lo + glm::vec2(px, py) * s), color, {u, 1.0f - vUp}};
        }
    };
    // The software renderer turns pictures without smoothing their edges: a turned picture of
    // our own art is drawn from a raster made turned instead.
    if (!mainTexture && nx == 1 && ny == 1) {
        Vertex2D quad[4];
        corners(xs[0], ys[0], quad);
        if (Upright(quad)) {
            if (const std::optional<std::uint32_t> solid = painter.Textures().SolidColour(picture); solid && painter.DrawSolidQuad(*solid, quad))
                return;
        } else {
            const glm::mat2 turn = UvToScreen(quad, static_cast<float>(painter.ScreenSize().y));
            // Both pictures turn together: the first one's motion decides for the pair.
            const bool spinning = second ? fastFrames_ > SPINNING_FRAMES : Spinning(turn);
            if (!spinning && DrawTurned(painter, picture, quad, turn)) return;
        }
    }

    std::shared_ptr<Texture> texture = mainTexture;
    if (!texture) texture = painter.Textures().Get(painter.Renderer(), picture, drawn);
    if (!texture) return;
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            Vertex2D quad[4];
            corners(xs[i], ys[j], quad);
            painter.DrawQuad(*texture, quad);
        }
}

}  // namespace engine
