#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/matrix.hpp>
#include <string>
#include <vector>

#include "engine/render/TurnedRaster.h"

namespace {

constexpr std::uint32_t GUARD = 0xDEADBEEFu;

/// An opaque picture whose red rises left to right, green top to bottom and blue right to left,
/// evenly: bilinear sampling gives back exactly where in the picture a pixel landed, and each
/// channel stays apart from the others.
struct Ramp {
    int width, height;
    std::vector<std::uint32_t> pixels;
    Ramp(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) pixels[static_cast<std::size_t>(y) * w + x] = 0xFF000000u | (Channel(x, w) << 16) | (Channel(y, h) << 8) | Channel(w - 1 - x, w);
    }
    static std::uint32_t Channel(int i, int n) { return static_cast<std::uint32_t>(std::lround(255.0 * (i + 0.5) / n)); }
};

int Byte(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

}  // namespace

// Every pixel well inside the turned picture is opaque and shows the part of the picture that
// belongs there; every pixel well outside stays clear; the soft border between stays valid
// premultiplied colour; nothing is written past a row. Turned, mirrored, sheared, enlarged,
// and pictures one or two pixels small (where the neighbours run out at once).
TEST(TurnedRaster, DrawsEachPixelFromWhereItLandsInThePicture) {
    struct Case {
        std::string name;
        glm::ivec2 picture;
        glm::mat2 uvToScreen;
    };
    const auto turned = [](float degrees, glm::vec2 size) {
        const float r = glm::radians(degrees);
        return glm::mat2(glm::vec2(std::cos(r), std::sin(r)) * size.x, glm::vec2(-std::sin(r), std::cos(r)) * size.y);
    };
    const Case cases[] = {
        {"halved and turned", {64, 48}, turned(30.0f, {32.0f, 24.0f})},
        {"mirrored", {64, 48}, glm::mat2(-1.0f, 0.0f, 0.0f, 1.0f) * turned(-50.0f, {40.0f, 30.0f})},
        {"sheared", {40, 30}, glm::mat2(glm::vec2(40.0f, 0.0f), glm::vec2(15.0f, 30.0f))},
        {"enlarged three times", {10, 8}, turned(10.0f, {30.0f, 24.0f})},
        {"upside down", {20, 20}, turned(180.0f, {20.0f, 20.0f})},
        {"one pixel", {1, 1}, turned(45.0f, {6.0f, 6.0f})},
        {"two pixels", {2, 1}, turned(70.0f, {12.0f, 6.0f})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ramp ramp(c.picture.x, c.picture.y);
        const glm::mat2& m = c.uvToScreen;
        const glm::ivec2 size = glm::ivec2(glm::ceil(glm::abs(m[0]) + glm::abs(m[1]))) + 2;
        const int stride = size.x + 3;
        std::vector<std::uint32_t> out(static_cast<std::size_t>(stride) * size.y, 0u);
        for (int y = 0; y < size.y; ++y)
            for (int x = size.x; x < stride; ++x) out[static_cast<std::size_t>(y) * stride + x] = GUARD;
        engine::DrawTurned({ramp.pixels.data(), ramp.width, ramp.height, ramp.width}, m, {out.data(), size.x, size.y, stride});

        const glm::mat2 toUv = glm::inverse(m);
        // Screen pixels per unit of u and of v, across the picture's edges.
        const glm::vec2 across{1.0f / glm::length(glm::vec2(toUv[0].x, toUv[1].x)), 1.0f / glm::length(glm::vec2(toUv[0].y, toUv[1].y))};
        int inside = 0;
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < stride; ++x) {
                const std::uint32_t p = out[static_cast<std::size_t>(y) * stride + x];
                if (x >= size.x) {
                    ASSERT_EQ(p, GUARD) << "written past the row at " << x << "," << y;
                    continue;
                }
                const glm::vec2 uv = toUv * (glm::vec2(x + 0.5f, y + 0.5f) - 0.5f * glm::vec2(size)) + 0.5f;
                const float depth = std::min(std::min(uv.x, 1.0f - uv.x) * across.x, std::min(uv.y, 1.0f - uv.y) * across.y);
                const int alpha = Byte(p, 24);
                ASSERT_TRUE(Byte(p, 16) <= alpha && Byte(p, 8) <= alpha && Byte(p, 0) <= alpha) << "not premultiplied at " << x << "," << y;
                if (depth < -0.75f) {
                    ASSERT_EQ(p, 0u) << "outside, at " << x << "," << y;
                } else if (depth > 0.75f) {
                    ++inside;
                    ASSERT_EQ(alpha, 255) << "inside, at " << x << "," << y;
                    // Within the outer half pixel the edge pixels repeat; elsewhere the ramp.
                    const auto expected = [](float at, int n) {
                        return 255.0f * std::clamp(at, 0.5f / static_cast<float>(n), 1.0f - 0.5f / static_cast<float>(n));
                    };
                    EXPECT_NEAR(Byte(p, 16), expected(uv.x, c.picture.x), 3.0f) << "red at " << x << "," << y;
                    EXPECT_NEAR(Byte(p, 8), expected(uv.y, c.picture.y), 3.0f) << "green at " << x << "," << y;
                    EXPECT_NEAR(Byte(p, 0), expected(1.0f - uv.x, c.picture.x), 3.0f) << "blue at " << x << "," << y;
                }
            }
        EXPECT_GT(inside, 0);
    }
}

// A turned picture is drawn into pixels that already hold something (a texture's own pixels):
// what is left around it must be clear, exactly as when drawn into cleared pixels.
TEST(TurnedRaster, LeavesNothingOfWhatThePixelsHeldBefore) {
    const Ramp ramp(40, 30);
    const float r = glm::radians(35.0f);
    const glm::mat2 m(glm::vec2(std::cos(r), std::sin(r)) * 40.0f, glm::vec2(-std::sin(r), std::cos(r)) * 30.0f);
    const glm::ivec2 size = glm::ivec2(glm::ceil(glm::abs(m[0]) + glm::abs(m[1]))) + 2;
    std::vector<std::uint32_t> clear(static_cast<std::size_t>(size.x) * size.y, 0u);
    std::vector<std::uint32_t> used(clear.size(), GUARD);
    engine::DrawTurned({ramp.pixels.data(), ramp.width, ramp.height, ramp.width}, m, {clear.data(), size.x, size.y, size.x});
    engine::DrawTurned({ramp.pixels.data(), ramp.width, ramp.height, ramp.width}, m, {used.data(), size.x, size.y, size.x});
    EXPECT_EQ(std::count(used.begin(), used.end(), GUARD), 0);
    EXPECT_EQ(used, clear);
}
