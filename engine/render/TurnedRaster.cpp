#include "engine/render/TurnedRaster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace engine {
namespace {

// Two pixels' channels in 16-bit lanes, so a weight out of 256 cannot carry into a neighbour.
// GCC and Clang map these to the target's vector unit (SSE2 on x86-64, NEON on ARM).
using PairBytes = std::uint8_t __attribute__((vector_size(8)));
using Lanes = std::uint16_t __attribute__((vector_size(16)));
using PixelLanes = std::uint16_t __attribute__((vector_size(8)));
using PixelBytes = std::uint8_t __attribute__((vector_size(4)));

// Weights are out of 256, positions in 1/65536ths of a picture pixel.
constexpr std::uint16_t WHOLE = 256;
constexpr float FIXED = 65536.0f;
// Added before truncating so that positions just outside the picture still floor.
constexpr float POSITIVE = 64.0f;
// How many pixels ahead along a row the picture is fetched before it is read.
constexpr int TURNED_PREFETCH_STEPS = 16;

Lanes Pair(std::uint32_t left, std::uint32_t right) {
    const std::uint32_t two[2] = {left, right};
    PairBytes bytes;
    std::memcpy(&bytes, two, sizeof bytes);
    return __builtin_convertvector(bytes, Lanes);
}

/// The four neighbours `top` and `bottom` (left and right in each) weighed: `wx` and `wy` of
/// the right and lower ones, then all of it by `coverage`.
std::uint32_t Bilinear(Lanes top, Lanes bottom, std::uint16_t wx, std::uint16_t wy, std::uint16_t coverage) {
    const Lanes down = (top * static_cast<std::uint16_t>(WHOLE - wy) + bottom * wy + 128) >> 8;
    const auto keep = static_cast<std::uint16_t>(WHOLE - wx);
    const Lanes across = down * Lanes{keep, keep, keep, keep, wx, wx, wx, wx};
    PixelLanes sum = (__builtin_shufflevector(across, across, 0, 1, 2, 3) + __builtin_shufflevector(across, across, 4, 5, 6, 7) + 128) >> 8;
    if (coverage < WHOLE) sum = (sum * coverage + 128) >> 8;
    const PixelBytes bytes = __builtin_convertvector(sum, PixelBytes);
    std::uint32_t out;
    std::memcpy(&out, &bytes, sizeof out);
    return out;
}

std::uint16_t Weight(float fraction) { return static_cast<std::uint16_t>(fraction * WHOLE); }

/// Bilinear at (tx, ty) in pixel indices, the edge pixels repeated beyond the border.
std::uint32_t ClampedAt(const ArgbPixels<const std::uint32_t>& picture, float tx, float ty, std::uint16_t coverage) {
    const float fx = tx + POSITIVE, fy = ty + POSITIVE;
    const int cx = static_cast<int>(fx), cy = static_cast<int>(fy);
    const int x0 = cx - static_cast<int>(POSITIVE), y0 = cy - static_cast<int>(POSITIVE);
    const int xa = std::clamp(x0, 0, picture.width - 1), xb = std::clamp(x0 + 1, 0, picture.width - 1);
    const int ya = std::clamp(y0, 0, picture.height - 1), yb = std::clamp(y0 + 1, 0, picture.height - 1);
    const std::uint32_t* rowA = picture.data + static_cast<std::ptrdiff_t>(ya) * picture.stride;
    const std::uint32_t* rowB = picture.data + static_cast<std::ptrdiff_t>(yb) * picture.stride;
    return Bilinear(Pair(rowA[xa], rowA[xb]), Pair(rowB[xa], rowB[xb]), Weight(fx - static_cast<float>(cx)), Weight(fy - static_cast<float>(cy)), coverage);
}

/// The raster pixels [begin, end) of a row whose picture position is `first + step * x`
/// strictly within (low, high) in both axes.
struct RowSpan {
    int begin = 0;
    int end = 0;
};

RowSpan Within(glm::vec2 first, glm::vec2 step, glm::vec2 low, glm::vec2 high, int width) {
    float from = 0.0f, to = static_cast<float>(width);
    for (int k = 0; k < 2; ++k) {
        if (!(low[k] < high[k])) return {};
        if (step[k] == 0.0f) {
            if (first[k] <= low[k] || first[k] >= high[k]) return {};
            continue;
        }
        const float a = (low[k] - first[k]) / step[k], b = (high[k] - first[k]) / step[k];
        from = std::max(from, std::min(a, b));
        to = std::min(to, std::max(a, b));
    }
    if (!(from < to)) return {};
    return {std::clamp(static_cast<int>(std::ceil(from)), 0, width), std::clamp(static_cast<int>(std::ceil(to)), 0, width)};
}

/// How much of a pixel, whose centre lies `inside` pixels within one pair of opposite edges
/// (negative outside), the picture covers across them.
float Coverage(float inside) { return std::clamp(inside + 0.5f, 0.0f, 1.0f); }

}  // namespace

void DrawTurned(const ArgbPixels<const std::uint32_t>& upright, const glm::mat2& uvToScreen, const ArgbPixels<std::uint32_t>& out) {
    const float determinant = glm::determinant(uvToScreen);
    if (upright.width <= 0 || upright.height <= 0 || !std::isfinite(determinant) || determinant == 0.0f) return;
    const glm::vec2 pictureSize{static_cast<float>(upright.width), static_cast<float>(upright.height)};
    // Picture pixels per raster pixel, along x and along y of the raster.
    const glm::mat2 toUv = glm::inverse(uvToScreen);
    const glm::vec2 stepX = toUv[0] * pictureSize, stepY = toUv[1] * pictureSize;
    // Raster pixels per picture pixel across each pair of edges.
    const glm::vec2 perPicture{1.0f / glm::length(glm::vec2(stepX.x, stepY.x)), 1.0f / glm::length(glm::vec2(stepX.y, stepY.y))};
    // Half a raster pixel, in picture pixels: a pixel centre that far out of the picture is not
    // covered at all, and that far in, wholly.
    const glm::vec2 reach = 0.5f / perPicture;
    // Wholly covered and with all four neighbours inside the picture, kept a sixteenth of a pixel
    // clear of its last column and row so that stepping in fixed point cannot reach past them.
    const glm::vec2 safeLow = glm::max(reach, glm::vec2(0.5f)) + 0.0625f;
    const glm::vec2 safeHigh = glm::min(pictureSize - reach, pictureSize - 0.5f) - 0.0625f;
    const glm::ivec2 fixedStep{static_cast<int>(std::lround(stepX.x * FIXED)), static_cast<int>(std::lround(stepX.y * FIXED))};
    const glm::vec2 centre = 0.5f * glm::vec2(static_cast<float>(out.width), static_cast<float>(out.height));
    for (int y = 0; y < out.height; ++y) {
        std::uint32_t* row = out.data + static_cast<std::ptrdiff_t>(y) * out.stride;
        // Cleared first: `out` may hold an earlier picture (a texture's own pixels, a reused buffer).
        std::fill(row, row + out.width, 0u);
        // Picture position (in its pixels) of this row's first pixel centre.
        const glm::vec2 first = (toUv * (glm::vec2(0.5f, static_cast<float>(y) + 0.5f) - centre) + 0.5f) * pictureSize;
        const RowSpan seen = Within(first, stepX, -reach, pictureSize + reach, out.width);
        const RowSpan found = Within(first, stepX, safeLow, safeHigh, out.width);
        const RowSpan inner{std::max(found.begin, seen.begin), std::clamp(found.end, std::max(found.begin, seen.begin), seen.end)};
        const auto edge = [&](int x) {
            const glm::vec2 s = first + stepX * static_cast<float>(x);
            const float coverage = Coverage(std::min(s.x, pictureSize.x - s.x) * perPicture.x) *
                                   Coverage(std::min(s.y, pictureSize.y - s.y) * perPicture.y);
            if (coverage > 0.0f) row[x] = ClampedAt(upright, s.x - 0.5f, s.y - 0.5f, static_cast<std::uint16_t>(coverage * WHOLE + 0.5f));
        };
        for (int x = seen.begin; x < inner.begin; ++x) edge(x);
        if (inner.begin < inner.end) {
            const glm::vec2 t = first + stepX * static_cast<float>(inner.begin) - 0.5f;
            int fx = static_cast<int>(std::lround(t.x * FIXED)), fy = static_cast<int>(std::lround(t.y * FIXED));
            for (int x = inner.begin; x < inner.end; ++x, fx += fixedStep.x, fy += fixedStep.y) {
                const std::uint32_t* p = upright.data + static_cast<std::ptrdiff_t>(fy >> 16) * upright.stride + (fx >> 16);
                // A turned walk crosses rows of the picture, which the hardware's prefetch does not
                // follow: ask for the pixels a few steps ahead so their loads overlap.
                const int ahead = std::min(x + TURNED_PREFETCH_STEPS, inner.end - 1) - x;
                const std::uint32_t* next = upright.data + static_cast<std::ptrdiff_t>((fy + ahead * fixedStep.y) >> 16) * upright.stride + ((fx + ahead * fixedStep.x) >> 16);
                __builtin_prefetch(next);
                __builtin_prefetch(next + upright.stride);
                row[x] = Bilinear(Pair(p[0], p[1]), Pair(p[upright.stride], p[upright.stride + 1]), static_cast<std::uint16_t>((fx >> 8) & 0xFF),
                                  static_cast<std::uint16_t>((fy >> 8) & 0xFF), WHOLE);
            }
        }
        for (int x = std::max(inner.end, seen.begin); x < seen.end; ++x) edge(x);
    }
}

}  // namespace engine
