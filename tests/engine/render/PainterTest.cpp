#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/Assets.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/Painter.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/ShapeRaster.h"

#include <functional>

namespace {

const glm::u8vec4 QUADRANTS[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};

/// A square picture in four colours: red top-left, green top-right, blue bottom-left, yellow bottom-right.
std::shared_ptr<engine::Texture> Quadrants(int side) {
    engine::PixelImage image{side, side, std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side * 4)};
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const glm::u8vec4 c = QUADRANTS[(y >= side / 2 ? 2 : 0) + (x >= side / 2 ? 1 : 0)];
            std::copy_n(&c[0], 4, &image.rgba[(static_cast<std::size_t>(y) * side + x) * 4]);
        }
    return engine::Texture::FromPixels(std::move(image));
}

glm::u8vec4 PixelAt(SDL_Renderer* renderer, int x, int yDown) {
    std::uint8_t rgba[4]{};
    const SDL_Rect one{x, yDown, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, rgba, 4);
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

}  // namespace

// Large textured triangles once made the software renderer read outside the texture; they must
// draw the right texels at any screen size.
TEST(Painter, DrawsLargeTexturedTrianglesWithTheRightTexels) {
    struct Case {
        glm::ivec2 screen;
        int textureSide;
        float margin;  // the quad reaches this far past every edge of the screen
    };
    const Case cases[] = {
        {{1440, 2560}, 512, 0.0f}, {{2560, 1440}, 1024, 40.0f}, {{1280, 720}, 2048, 0.0f},
        {{4096, 4096}, 4096, 100.0f}, {{8, 8}, 512, 0.0f}, {{1, 1}, 64, 3.0f}, {{300, 200}, 16, 1e6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y) + " texture " + std::to_string(c.textureSide));
        engine::HeadlessPlatform platform(c.screen);
        engine::Assets assets;
        engine::TextureCache textures(assets);
        engine::Painter painter(platform.Renderer(), c.screen, textures);
        const auto texture = Quadrants(c.textureSide);
        const glm::vec2 lo(-c.margin), hi = glm::vec2(c.screen) + c.margin;
        const std::vector<engine::Vertex2D> quad{{{lo.x, lo.y}, {1, 1, 1, 1}, {0, 1}},
                                                 {{lo.x, hi.y}, {1, 1, 1, 1}, {0, 0}},
                                                 {{hi.x, hi.y}, {1, 1, 1, 1}, {1, 0}},
                                                 {{hi.x, lo.y}, {1, 1, 1, 1}, {1, 1}}};
        painter.DrawTriangles(texture.get(), quad, {0, 1, 2, 0, 2, 3});
        if (c.screen.x < 4 || c.margin > c.screen.x) continue;  // drawn without a fault is all that is asked
        const int qx = c.screen.x / 4, qy = c.screen.y / 4;
        const glm::ivec2 probes[4] = {{qx, qy}, {3 * qx, qy}, {qx, 3 * qy}, {3 * qx, 3 * qy}};
        for (int q = 0; q < 4; ++q) {
            const glm::u8vec4 got = PixelAt(platform.Renderer(), probes[q].x, probes[q].y);
            EXPECT_NEAR(got.r, QUADRANTS[q].r, 2) << "quadrant " << q;
            EXPECT_NEAR(got.g, QUADRANTS[q].g, 2) << "quadrant " << q;
            EXPECT_NEAR(got.b, QUADRANTS[q].b, 2) << "quadrant " << q;
        }
    }
}

TEST(Painter, SkipsTrianglesWithBrokenCoordinatesOrIndices) {
    engine::HeadlessPlatform platform({64, 64});
    engine::Assets assets;
    engine::TextureCache textures(assets);
    engine::Painter painter(platform.Renderer(), {64, 64}, textures);
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const std::vector<engine::Vertex2D> vertices{{{0, 0}, {1, 1, 1, 1}, {}}, {{nan, 10}, {1, 1, 1, 1}, {}},
                                                 {{inf, -inf}, {1, 1, 1, 1}, {}}, {{64, 64}, {1, 1, 1, 1}, {}}};
    painter.DrawTriangles(nullptr, vertices, {0, 1, 3, 0, 2, 3, 0, 7, 3, 0, -1, 3, 0, 3});
    EXPECT_EQ(painter.DrawCalls(), 0);
}

namespace {

/// Every pixel of a `size` screen after `draw`, over a mid-grey background; with
/// `blendInMemory` the painter blends see-through fills into the frame's pixels itself.
std::vector<std::uint8_t> Frame(glm::ivec2 size, const std::function<void(engine::Painter&)>& draw, bool blendInMemory = false) {
    engine::HeadlessPlatform platform(size);
    engine::Assets assets;
    engine::TextureCache textures(assets);
    engine::Painter painter(platform.Renderer(), size, textures, blendInMemory ? platform.SoftwareTarget() : nullptr);
    SDL_SetRenderDrawColor(platform.Renderer(), 120, 140, 160, 255);
    SDL_RenderClear(platform.Renderer());
    SDL_SetRenderDrawBlendMode(platform.Renderer(), SDL_BLENDMODE_BLEND);
    draw(painter);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x) * size.y * 4);
    SDL_RenderReadPixels(platform.Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), size.x * 4);
    return pixels;
}

}  // namespace

// Panels draw their shapes in pieces to save blending work: the pieces must meet without seams
// and look like the whole picture copied at once, at any position and tint.
TEST(Painter, AFlatShapeInPiecesLooksLikeTheWholePicture) {
    struct Case {
        const char* name;
        engine::Rect rect;
        float radius;
        float ring;
        glm::vec4 color;
    };
    const Case cases[] = {
        {"rounded card on whole pixels", {{40, 30}, {290, 210}}, 30, 0, {1.0f, 0.97f, 0.9f, 1.0f}},
        {"rounded card between pixels, see-through", {{40.6f, 30.3f}, {291.2f, 209.9f}}, 24, 0, {0.3f, 0.5f, 0.9f, 0.6f}},
        {"outline only", {{12.5f, 8.7f}, {300.1f, 230.4f}}, 36, 6, {0.24f, 0.18f, 0.3f, 1.0f}},
        {"square outline", {{20, 20}, {200, 120}}, 0, 5, {0, 0, 0, 1}},
    };
    const glm::ivec2 screen{320, 240};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const glm::ivec2 size = glm::ivec2(glm::round(c.rect.Size()));
        // A picture per frame: a texture is uploaded for one renderer, and each frame has its own.
        auto picture = [&] { return engine::ShapeRaster::RoundedRect(size, c.radius, c.ring); };
        const glm::mat3 transform(1.0f);
        const auto whole = Frame(screen, [&](engine::Painter& p) { p.DrawImage(*picture(), transform, c.rect, c.color); });
        const int border = static_cast<int>(std::max(c.radius, c.ring)) + 2;
        for (const bool blendInMemory : {false, true}) {
            SCOPED_TRACE(blendInMemory ? "blended in memory" : "blended by the renderer");
            const auto pieces = Frame(
                screen, [&](engine::Painter& p) { EXPECT_TRUE(p.DrawFlatShape(picture().get(), transform, c.rect, c.color, border, c.ring == 0)); },
                blendInMemory);
            int worst = 0;
            for (std::size_t i = 0; i < whole.size(); ++i) worst = std::max(worst, std::abs(whole[i] - pieces[i]));
            EXPECT_LE(worst, 1) << "a channel off by more than rounding";
        }
    }
    // A plain rectangle is one fill; a turned one is left to the caller.
    const engine::Rect plain{{10.4f, 10.6f}, {100.2f, 60.9f}};
    const auto white = engine::ShapeRaster::RoundedRect({90, 50}, 0);
    const glm::vec4 dim{0.1f, 0.06f, 0.16f, 0.45f};
    const auto copied = Frame(screen, [&](engine::Painter& p) { p.DrawImage(*white, glm::mat3(1.0f), plain, dim); });
    const auto filled = Frame(screen, [&](engine::Painter& p) { EXPECT_TRUE(p.DrawFlatShape(nullptr, glm::mat3(1.0f), plain, dim, 0, true)); });
    int worst = 0;
    for (std::size_t i = 0; i < copied.size(); ++i) worst = std::max(worst, std::abs(copied[i] - filled[i]));
    EXPECT_LE(worst, 1);
    Frame(screen, [&](engine::Painter& p) { EXPECT_FALSE(p.DrawFlatShape(nullptr, engine::Rotate2D(10.0f), plain, dim, 0, true)); });
}
