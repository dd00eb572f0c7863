#include "engine/render/SoftwareBlend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace engine {

namespace {
// Eight 16-bit lanes: the even and the odd bytes of four pixels, one byte per lane, so the
// multiply by the kept share cannot carry into a neighbour. GCC and Clang map this type to the
// target's vector unit (SSE2 on x86-64, NEON on ARM).
using Lanes = std::uint16_t __attribute__((vector_size(16)));
constexpr int PIXELS_PER_STEP = 4;

// Exactly (x * keep) / 255 per lane: x / 255 == (x + 1 + (x >> 8)) >> 8 for every x up to
// 255 * 255, which is what the renderer computes per channel.
Lanes Share(Lanes bytes, Lanes share) {
    const Lanes product = bytes * share;
    return (product + 1 + (product >> 8)) >> 8;
}

Lanes KeepShare(Lanes bytes, std::uint16_t keep) { return Share(bytes, Lanes{} + keep); }

void BlendRow(std::uint8_t* row, int pixels, std::uint16_t keep, Lanes addEven, Lanes addOdd) {
    int x = 0;
    for (; x + PIXELS_PER_STEP <= pixels; x += PIXELS_PER_STEP) {
        Lanes p;
        std::memcpy(&p, row + x * 4, sizeof p);
        const Lanes even = KeepShare(p & 0x00FF, keep) + addEven;
        const Lanes odd = KeepShare(p >> 8, keep) + addOdd;
        const Lanes out = even | (odd << 8);
        std::memcpy(row + x * 4, &out, sizeof out);
    }
    if (x == pixels) return;
    // The last pixels of the row through a whole step's worth of scratch.
    Lanes p{};
    std::memcpy(&p, row + x * 4, static_cast<std::size_t>(pixels - x) * 4);
    const Lanes out = (KeepShare(p & 0x00FF, keep) + addEven) | ((KeepShare(p >> 8, keep) + addOdd) << 8);
    std::memcpy(row + x * 4, &out, static_cast<std::size_t>(pixels - x) * 4);
}

/// Four pixels of `s` (straight alpha) tinted by the even and odd lanes' shares, over four of `d`.
inline Lanes BlendCopyStep(Lanes s, Lanes d, Lanes tintEven, Lanes tintOdd) {
    constexpr Lanes greenLanes{0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0};
    // Tint first, then weigh the colour by the tinted alpha, as the renderer does.
    const Lanes even = Share(s & 0x00FF, tintEven);
    const Lanes odd = Share(s >> 8, tintOdd);
    const Lanes alpha = __builtin_shufflevector(odd, odd, 1, 1, 3, 3, 5, 5, 7, 7);
    const Lanes keep = 255 - alpha;
    const Lanes outEven = Share(even, alpha) + Share(d & 0x00FF, keep);
    const Lanes outOdd = ((Share(odd, alpha) & greenLanes) | (odd & ~greenLanes)) + Share(d >> 8, keep);
    return outEven | (outOdd << 8);
}

/// BlendCopyStep for four opaque pixels and an opaque tint: the tinted colour covers the target.
inline Lanes TintedOpaqueStep(Lanes s, Lanes tintEven, Lanes tintOdd) { return Share(s & 0x00FF, tintEven) | (Share(s >> 8, tintOdd) << 8); }

/// The renderer's untinted copy works otherwise: clear pixels leave the target alone, opaque ones
/// replace it, and the others weigh both sides by 256ths.
inline Lanes UntintedCopyStep(Lanes s, Lanes d) {
    constexpr Lanes greenLanes{0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0};
    const Lanes sEven = s & 0x00FF, sOdd = s >> 8, dEven = d & 0x00FF, dOdd = d >> 8;
    const Lanes alpha = __builtin_shufflevector(sOdd, sOdd, 1, 1, 3, 3, 5, 5, 7, 7);
    const Lanes keep = 255 - alpha;
    const Lanes alphaShare = (alpha & greenLanes) | (255 & ~greenLanes);
    const Lanes opaque = alpha == 255, clear = alpha == 0, mixed = ~(opaque | clear);
    const Lanes mixEven = ((sEven * alpha) >> 8) + ((dEven * keep) >> 8);
    const Lanes mixOdd = ((sOdd * alphaShare) >> 8) + ((dOdd * keep) >> 8);
    const Lanes even = (mixEven & mixed) | (sEven & opaque) | (dEven & clear);
    const Lanes odd = (mixOdd & mixed) | (sOdd & opaque) | (dOdd & clear);
    return even | (odd << 8);
}

/// 32-bit ARGB, or the same with its top byte unused (a window's surface): the colours are blended alike.
bool EngineLayout(const SDL_Surface& surface) {
    return surface.format->format == SDL_PIXELFORMAT_ARGB8888 || surface.format->format == SDL_PIXELFORMAT_RGB888;
}

std::uint16_t Premultiplied(std::uint8_t channel, std::uint8_t alpha) {
    return static_cast<std::uint16_t>(static_cast<unsigned>(channel) * alpha / 255u);
}
}  // namespace

bool BlendFillRect(SDL_Surface& surface, const SDL_Rect& rect, const SDL_Color& color) {
    if (!EngineLayout(surface)) return false;
    const SDL_Rect bounds{0, 0, surface.w, surface.h};
    SDL_Rect area;
    if (!SDL_IntersectRect(&rect, &bounds, &area)) return true;
    const auto keep = static_cast<std::uint16_t>(255u - color.a);
    // ARGB8888 in memory, lowest byte first: blue, green, red, alpha. Even bytes are blue and
    // red, odd ones green and alpha.
    const std::uint16_t b = Premultiplied(color.b, color.a), g = Premultiplied(color.g, color.a), r = Premultiplied(color.r, color.a);
    const Lanes addEven{b, r, b, r, b, r, b, r};
    const Lanes addOdd{g, color.a, g, color.a, g, color.a, g, color.a};
    if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return false;
    auto* pixels = static_cast<std::uint8_t*>(surface.pixels);
    for (int y = area.y; y < area.y + area.h; ++y)
        BlendRow(pixels + static_cast<std::ptrdiff_t>(y) * surface.pitch + static_cast<std::ptrdiff_t>(area.x) * 4, area.w, keep, addEven, addOdd);
    if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
    return true;
}

namespace {

/// `step` blends four pixels over four; `opaqueStep`, when given, the same for four opaque pixels
/// that cover the target, without reading it.
template <class Step, class OpaqueStep = std::nullptr_t>
void BlendCopyRows(SDL_Surface& surface, const SDL_Rect& area, const std::uint32_t* from, int stride, Step step, OpaqueStep opaqueStep = nullptr) {
    for (int y = 0; y < area.h; ++y) {
        const auto* source = reinterpret_cast<const std::uint8_t*>(from + static_cast<std::ptrdiff_t>(y) * stride);
        std::uint8_t* target = static_cast<std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(area.y + y) * surface.pitch +
                               static_cast<std::ptrdiff_t>(area.x) * 4;
        int x = 0;
        for (; x + PIXELS_PER_STEP <= area.w; x += PIXELS_PER_STEP) {
            // Four clear pixels leave the target as it is (turned pictures are mostly margin).
            std::uint64_t half[2];
            std::memcpy(half, source + x * 4, sizeof half);
            if (((half[0] | half[1]) & 0xFF000000FF000000ull) == 0) continue;
            Lanes s, d;
            std::memcpy(&s, source + x * 4, sizeof s);
            // Four opaque pixels (the middle of most pictures) cover the target.
            if constexpr (!std::is_same_v<OpaqueStep, std::nullptr_t>)
                if ((half[0] & half[1] & 0xFF000000FF000000ull) == 0xFF000000FF000000ull) {
                    const Lanes out = opaqueStep(s);
                    std::memcpy(target + x * 4, &out, sizeof out);
                    continue;
                }
            std::memcpy(&d, target + x * 4, sizeof d);
            const Lanes out = step(s, d);
            std::memcpy(target + x * 4, &out, sizeof out);
        }
        if (x == area.w) continue;
        // The last pixels of the row through a whole step's worth of scratch.
        const auto rest = static_cast<std::size_t>(area.w - x) * 4;
        Lanes s{}, d{};
        std::memcpy(&s, source + x * 4, rest);
        std::memcpy(&d, target + x * 4, rest);
        const Lanes out = step(s, d);
        std::memcpy(target + x * 4, &out, rest);
    }
}

}  // namespace

bool BlendCopy(SDL_Surface& surface, const SDL_Rect& to, const SDL_Rect* clip, const std::uint32_t* from, int stride, const SDL_Color& tint) {
    if (!EngineLayout(surface)) return false;
    SDL_Rect bounds{0, 0, surface.w, surface.h};
    if (clip && !SDL_IntersectRect(clip, &bounds, &bounds)) return true;
    SDL_Rect area;
    if (!SDL_IntersectRect(&to, &bounds, &area)) return true;
    from += static_cast<std::ptrdiff_t>(area.y - to.y) * stride + (area.x - to.x);
    // Blue, red and green, alpha: the even and odd bytes of a pixel in memory.
    const Lanes tintEven{tint.b, tint.r, tint.b, tint.r, tint.b, tint.r, tint.b, tint.r};
    const Lanes tintOdd{tint.g, tint.a, tint.g, tint.a, tint.g, tint.a, tint.g, tint.a};
    if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return false;
    if ((tint.r & tint.g & tint.b & tint.a) == 255)
        BlendCopyRows(surface, area, from, stride, [](Lanes s, Lanes d) { return UntintedCopyStep(s, d); }, [](Lanes s) { return s; });
    else if (tint.a == 255)
        BlendCopyRows(
            surface, area, from, stride, [&](Lanes s, Lanes d) { return BlendCopyStep(s, d, tintEven, tintOdd); },
            [&](Lanes s) { return TintedOpaqueStep(s, tintEven, tintOdd); });
    else
        BlendCopyRows(surface, area, from, stride, [&](Lanes s, Lanes d) { return BlendCopyStep(s, d, tintEven, tintOdd); });
    if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
    return true;
}

bool BlendScaled(SDL_Surface& surface, const SDL_Rect& to, const std::uint32_t* from, int stride, int width, int height, const SDL_Color& tint) {
    if (!EngineLayout(surface) || width <= 0 || height <= 0) return false;
    if (to.w <= 0 || to.h <= 0) return true;
    // Wholly on the surface: the renderer's clipping of a scaled copy moves its source.
    if (to.x < 0 || to.y < 0 || to.x + to.w > surface.w || to.y + to.h > surface.h) return false;
    // The renderer's nearest sampling: 16.16 steps of source per target pixel, from half a step in.
    const std::uint64_t stepX = (static_cast<std::uint64_t>(width) << 16) / static_cast<std::uint64_t>(to.w);
    const std::uint64_t stepY = (static_cast<std::uint64_t>(height) << 16) / static_cast<std::uint64_t>(to.h);
    thread_local std::vector<std::uint32_t> columns, scaled;
    columns.resize(static_cast<std::size_t>(to.w));
    for (int x = 0; x < to.w; ++x) columns[static_cast<std::size_t>(x)] = static_cast<std::uint32_t>((stepX / 2 + static_cast<std::uint64_t>(x) * stepX) >> 16);
    scaled.resize(static_cast<std::size_t>(to.w) * static_cast<std::size_t>(to.h));
    for (int y = 0; y < to.h; ++y) {
        const std::uint32_t* row = from + static_cast<std::ptrdiff_t>((stepY / 2 + static_cast<std::uint64_t>(y) * stepY) >> 16) * stride;
        std::uint32_t* out = scaled.data() + static_cast<std::ptrdiff_t>(y) * to.w;
        for (int x = 0; x < to.w; ++x) out[x] = row[columns[static_cast<std::size_t>(x)]];
    }
    const Lanes tintEven{tint.b, tint.r, tint.b, tint.r, tint.b, tint.r, tint.b, tint.r};
    const Lanes tintOdd{tint.g, tint.a, tint.g, tint.a, tint.g, tint.a, tint.g, tint.a};
    if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return false;
    // Its scaled copy blends by 255ths, tinted or not.
    const auto step = [&](Lanes s, Lanes d) { return BlendCopyStep(s, d, tintEven, tintOdd); };
    if (tint.a == 255) BlendCopyRows(surface, to, scaled.data(), to.w, step, [&](Lanes s) { return TintedOpaqueStep(s, tintEven, tintOdd); });
    else BlendCopyRows(surface, to, scaled.data(), to.w, step);
    if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
    return true;
}

bool FillOpaqueRect(SDL_Surface& surface, const SDL_Rect& rect, const SDL_Color& color) {
    if (!EngineLayout(surface)) return false;
    const SDL_Rect bounds{0, 0, surface.w, surface.h};
    SDL_Rect area;
    if (!SDL_IntersectRect(&rect, &bounds, &area)) return true;
    const std::uint32_t pixel = 0xFF000000u | static_cast<std::uint32_t>(color.r) << 16 | static_cast<std::uint32_t>(color.g) << 8 | color.b;
    if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return false;
    for (int y = area.y; y < area.y + area.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch);
        std::fill_n(row + area.x, area.w, pixel);
    }
    if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
    return true;
}

bool BlendTurned(SDL_Surface& surface, const SDL_Rect* clip, const std::uint32_t* from, int stride, int width, int height,
                 const TurnedPlacement& place, const SDL_Color& tint) {
    if (!EngineLayout(surface) || width <= 0 || height <= 0) return false;
    const float determinant = place.across.x * place.down.y - place.across.y * place.down.x;
    if (!(std::abs(determinant) > 1e-6f)) return true;
    // Picture pixels per target pixel along x and y of the target: the inverse of [across down],
    // scaled to the picture.
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float uPerX = place.down.y / determinant * w, uPerY = -place.down.x / determinant * w;
    const float vPerX = -place.across.y / determinant * h, vPerY = place.across.x / determinant * h;
    float lowX = place.corner.x, highX = lowX, lowY = place.corner.y, highY = lowY;
    for (const float cx : {place.across.x, place.down.x, place.across.x + place.down.x}) {
        lowX = std::min(lowX, place.corner.x + cx);
        highX = std::max(highX, place.corner.x + cx);
    }
    for (const float cy : {place.across.y, place.down.y, place.across.y + place.down.y}) {
        lowY = std::min(lowY, place.corner.y + cy);
        highY = std::max(highY, place.corner.y + cy);
    }
    SDL_Rect bounds{0, 0, surface.w, surface.h};
    if (clip && !SDL_IntersectRect(clip, &bounds, &bounds)) return true;
    const SDL_Rect box{static_cast<int>(std::floor(lowX)), static_cast<int>(std::floor(lowY)),
                       static_cast<int>(std::ceil(highX)) - static_cast<int>(std::floor(lowX)),
                       static_cast<int>(std::ceil(highY)) - static_cast<int>(std::floor(lowY))};
    SDL_Rect area;
    if (!SDL_IntersectRect(&box, &bounds, &area)) return true;
    // The picture pixel under each target pixel's centre (nearest, as the renderer turns one),
    // clear outside the picture; then blended as an upright copy.
    thread_local std::vector<std::uint32_t> turned;
    turned.assign(static_cast<std::size_t>(area.w) * static_cast<std::size_t>(area.h), 0u);
    for (int y = 0; y < area.h; ++y) {
        const float py = static_cast<float>(area.y + y) + 0.5f - place.corner.y;
        const float px = static_cast<float>(area.x) + 0.5f - place.corner.x;
        float tx = uPerX * px + uPerY * py, ty = vPerX * px + vPerY * py;
        std::uint32_t* out = turned.data() + static_cast<std::ptrdiff_t>(y) * area.w;
        for (int x = 0; x < area.w; ++x, tx += uPerX, ty += vPerX) {
            if (!(tx >= 0.0f && ty >= 0.0f)) continue;
            const int ix = static_cast<int>(tx), iy = static_cast<int>(ty);
            if (ix < width && iy < height) out[x] = from[static_cast<std::ptrdiff_t>(iy) * stride + ix];
        }
    }
    const Lanes tintEven{tint.b, tint.r, tint.b, tint.r, tint.b, tint.r, tint.b, tint.r};
    const Lanes tintOdd{tint.g, tint.a, tint.g, tint.a, tint.g, tint.a, tint.g, tint.a};
    if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return false;
    BlendCopyRows(surface, area, turned.data(), area.w, [&](Lanes s, Lanes d) { return BlendCopyStep(s, d, tintEven, tintOdd); });
    if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
    return true;
}

namespace {

/// (x + 127) / 255, rounded to nearest, per lane, for x up to 255 * 255.
Lanes RoundedShare(Lanes x) {
    const Lanes up = x + 127;
    return (up + 1 + (up >> 8)) >> 8;
}

/// Four pixels of `s` tinted, over four of `d`, each channel rounded to nearest: a colour over
/// itself stays itself at any alpha.
inline Lanes ExactCopyStep(Lanes s, Lanes d, Lanes tintEven, Lanes tintOdd) {
    constexpr Lanes alphaLanes{0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF};
    const Lanes even = Share(s & 0x00FF, tintEven);
    const Lanes odd = Share(s >> 8, tintOdd);
    const Lanes alpha = __builtin_shufflevector(odd, odd, 1, 1, 3, 3, 5, 5, 7, 7);
    const Lanes keep = 255 - alpha;
    // The alpha lane weighs 255 by the alpha: a + d * (255 - a) / 255.
    const Lanes oddColour = (odd & ~alphaLanes) | (alphaLanes & 255);
    const Lanes outEven = RoundedShare(even * alpha + (d & 0x00FF) * keep);
    const Lanes outOdd = RoundedShare(oddColour * alpha + (d >> 8) * keep);
    return outEven | (outOdd << 8);
}

}  // namespace

bool BlendCopyExact(SDL_Surface& surface, const SDL_Rect& to, const SDL_Rect* clip, const std::uint32_t* from, int stride, const SDL_Color& tint) {
    if (!EngineLayout(surface)) return false;
    SDL_Rect bounds{0, 0, surface.w, surface.h};
    if (clip && !SDL_IntersectRect(clip, &bounds, &bounds)) return true;
    SDL_Rect area;
    if (!SDL_IntersectRect(&to, &bounds, &area)) return true;
    from += static_cast<std::ptrdiff_t>(area.y - to.y) * stride + (area.x - to.x);
    const Lanes tintEven{tint.b, tint.r, tint.b, tint.r, tint.b, tint.r, tint.b, tint.r};
    const Lanes tintOdd{tint.g, tint.a, tint.g, tint.a, tint.g, tint.a, tint.g, tint.a};
    if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return false;
    const auto step = [&](Lanes s, Lanes d) { return ExactCopyStep(s, d, tintEven, tintOdd); };
    if (tint.a == 255) BlendCopyRows(surface, area, from, stride, step, [&](Lanes s) { return TintedOpaqueStep(s, tintEven, tintOdd); });
    else BlendCopyRows(surface, area, from, stride, step);
    if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
    return true;
}

}  // namespace engine
