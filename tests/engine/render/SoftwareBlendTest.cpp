/*
 * Compares the engine's in-memory pixel blending with SDL's software renderer. Most tests start
 * two surfaces from the same noise, let the engine draw on one and the reference on the other, and
 * then compare the pixels. The reference is usually SDL itself; the turned copy is held against
 * the upright copy, and the exact copy against a formula worked out in the test. The random seeds
 * are fixed, so a failing case fails the same way on each run. SDL's drawing has to be flushed
 * before its surface is compared.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/render/SoftwareBlend.h"

namespace {

// Two ARGB8888 surfaces holding identical noise, alpha included, so any later difference comes
// from the drawing. The loop fills them as one run of 37 * 23 pixels, which relies on rows having
// no padding: the pitch is 37 * 4 = 148 bytes. The struct owns both surfaces and frees them, so
// copying is deleted to prevent a double free.
struct Surfaces {
    SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* sdls = SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 32, SDL_PIXELFORMAT_ARGB8888);
    Surfaces() {
        std::mt19937 random(7);
        auto* pixels = static_cast<std::uint32_t*>(ours->pixels);
        for (int i = 0; i < ours->w * ours->h; ++i) pixels[i] = random();
        std::memcpy(sdls->pixels, ours->pixels, static_cast<std::size_t>(ours->pitch) * ours->h);
    }
    ~Surfaces() {
        SDL_FreeSurface(ours);
        SDL_FreeSurface(sdls);
    }
    Surfaces(const Surfaces&) = delete;
    Surfaces& operator=(const Surfaces&) = delete;
};

}  // namespace

// The in-memory blend stands in for the software renderer's own (and the fill, for an opaque
// colour, for its plain fill): every byte must match it, at any alpha, for rows of any length
// and for rectangles reaching past the edges.
TEST(SoftwareBlend, MatchesTheSoftwareRenderersBlendByteForByte) {
    // The alphas include 1 and 254, next to the ends of the range, where a rounding difference
    // would show as a wrong byte. The one colour with alpha 255 takes the opaque fill instead of
    // the blend.
    const SDL_Color colors[] = {{20, 10, 40, 140}, {255, 255, 255, 1}, {0, 0, 0, 254}, {250, 120, 3, 56}, {9, 200, 90, 128}, {9, 200, 90, 255}};
    // The fourth rectangle keeps only columns 0 to 10 and rows 0 to 5 after clipping, the fifth
    // columns 30 to 36 and rows 18 to 22. The last lies wholly off the 37-pixel-wide surface: the
    // call must still report success and change nothing.
    const SDL_Rect rects[] = {{0, 0, 37, 23}, {3, 2, 1, 5}, {5, 4, 6, 3}, {-4, -3, 15, 9}, {30, 18, 20, 20}, {40, 0, 5, 5}};
    for (const SDL_Color& color : colors)
        for (const SDL_Rect& rect : rects) {
            SCOPED_TRACE("alpha " + std::to_string(color.a) + " rect " + std::to_string(rect.x) + "," + std::to_string(rect.y) + " " +
                         std::to_string(rect.w) + "x" + std::to_string(rect.h));
            Surfaces s;
            const bool opaque = color.a == 255;
            ASSERT_TRUE(opaque ? engine::FillOpaqueRect(*s.ours, rect, color) : engine::BlendFillRect(*s.ours, rect, color));
            SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(s.sdls);
            // With blending off SDL writes the colour straight into the pixels, which is what the
            // opaque fill has to equal.
            SDL_SetRenderDrawBlendMode(renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
            SDL_RenderFillRect(renderer, &rect);
            // SDL may queue drawing commands, so without the flush the surface could be compared
            // before the fill has reached it. Destroying the renderer afterwards does not free the
            // surface, which still belongs to the struct.
            SDL_RenderFlush(renderer);
            SDL_DestroyRenderer(renderer);
            EXPECT_EQ(std::memcmp(s.ours->pixels, s.sdls->pixels, static_cast<std::size_t>(s.ours->pitch) * s.ours->h), 0);
        }
}

TEST(SoftwareBlend, LeavesOtherPixelLayoutsToTheRenderer) {
    // This layout is also 32 bits a pixel but has red and blue swapped, so the pixel size alone is
    // not enough to accept a surface.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ABGR8888);
    EXPECT_FALSE(engine::BlendFillRect(*surface, {0, 0, 8, 8}, {1, 2, 3, 100}));
    SDL_FreeSurface(surface);
}

// The copy stands in for the renderer's blended copy of a picture: every byte must match it,
// untinted and for tints of colour, of alpha and of both, clipped by the screen and by a clip.
TEST(SoftwareBlend, CopyMatchesTheSoftwareRenderersByteForByte) {
    constexpr int w = 13, h = 7;
    std::mt19937 random(11);
    std::vector<std::uint32_t> picture(static_cast<std::size_t>(w) * h);
    for (std::uint32_t& p : picture) p = random();
    picture[0] = 0xFF102030u;  // opaque
    picture[1] = 0x00FFFFFFu;  // clear
    picture[2] = 0xFFFFFFFFu;
    // Clear pixels keep their random colour bits, so a copy that let the colour of an alpha-0
    // pixel through would be caught. The runs fill the first 9 pixels of rows 1 and 2, with mixed
    // alphas after them in the same row.
    for (int x = 0; x < 9; ++x) picture[static_cast<std::size_t>(w + x)] &= 0x00FFFFFFu;  // a clear run, coloured
    for (int x = 0; x < 9; ++x) picture[static_cast<std::size_t>(2 * w + x)] |= 0xFF000000u;  // an opaque run
    const SDL_Color tints[] = {{255, 255, 255, 255}, {255, 255, 255, 140}, {20, 200, 90, 255}, {250, 120, 3, 56}, {0, 0, 0, 1}};
    // The third target hangs over the top-left corner, so copying must begin at picture pixel (4,
    // 3), not at the picture's start. The fourth keeps only 7 by 5 pixels at the bottom right.
    const SDL_Rect targets[] = {{0, 0, w, h}, {5, 4, w, h}, {-4, -3, w, h}, {30, 18, w, h}};
    // The small clip covers columns 6 to 14 and rows 5 to 8. It lies wholly inside the target at
    // (5, 4) and misses the ones at (-4, -3) and (30, 18), where the copy must succeed without
    // touching a pixel.
    const SDL_Rect clips[] = {{0, 0, 37, 23}, {6, 5, 9, 4}};
    for (const SDL_Color& tint : tints)
        for (const SDL_Rect& to : targets)
            for (const SDL_Rect& clip : clips) {
                SCOPED_TRACE("tint " + std::to_string(tint.r) + "," + std::to_string(tint.a) + " at " + std::to_string(to.x) + "," +
                             std::to_string(to.y) + " clip " + std::to_string(clip.w));
                Surfaces s;
                ASSERT_TRUE(engine::BlendCopy(*s.ours, to, &clip, picture.data(), w, tint));
                SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(s.sdls);
                SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
                // SDL takes the row length in bytes, 13 * 4 = 52, while the engine's copy above is
                // given 13 pixels.
                SDL_UpdateTexture(texture, nullptr, picture.data(), w * 4);
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
                SDL_SetTextureAlphaMod(texture, tint.a);
                SDL_RenderSetClipRect(renderer, &clip);
                SDL_RenderCopy(renderer, texture, nullptr, &to);
                SDL_RenderFlush(renderer);
                // The texture goes first because destroying a renderer also destroys its textures,
                // and freeing it afterwards would touch released memory.
                SDL_DestroyTexture(texture);
                SDL_DestroyRenderer(renderer);
                EXPECT_EQ(std::memcmp(s.ours->pixels, s.sdls->pixels, static_cast<std::size_t>(s.ours->pitch) * s.ours->h), 0);
            }
}

// The scaled copy stands in for the renderer's scaled copy (a picture drawn a little larger or
// smaller than its raster): every byte must match, shrunk and grown, tinted or not, from a part
// of the picture too; reaching past the surface it is left to the renderer.
TEST(SoftwareBlend, ScaledCopyMatchesTheSoftwareRenderersByteForByte) {
    constexpr int w = 13, h = 7;
    std::mt19937 random(5);
    std::vector<std::uint32_t> picture(static_cast<std::size_t>(w) * h);
    for (std::uint32_t& p : picture) p = random();
    for (int x = 0; x < 12; ++x) picture[static_cast<std::size_t>(w + x)] &= 0x00FFFFFFu;      // a clear run
    for (int x = 0; x < 12; ++x) picture[static_cast<std::size_t>(3 * w + x)] |= 0xFF000000u;  // an opaque one
    const SDL_Color tints[] = {{255, 255, 255, 255}, {255, 255, 255, 140}, {20, 200, 90, 255}, {250, 120, 3, 56}};
    const SDL_Rect sources[] = {{0, 0, w, h}, {2, 1, 9, 5}};
    // The third target ends at column 36 and exactly at row 23, the bottom edge, so it still
    // counts as inside. The last two cross the left and the right edge and must be declined.
    const SDL_Rect targets[] = {{0, 0, 17, 9}, {3, 2, 11, 6}, {5, 4, 31, 19}, {1, 1, 13, 3}, {-2, 3, 15, 8}, {30, 18, 12, 8}};
    for (const SDL_Color& tint : tints)
        for (const SDL_Rect& from : sources)
            for (const SDL_Rect& to : targets) {
                SCOPED_TRACE("tint " + std::to_string(tint.r) + "," + std::to_string(tint.a) + " from " + std::to_string(from.w) + "x" +
                             std::to_string(from.h) + " to " + std::to_string(to.x) + "," + std::to_string(to.y) + " " + std::to_string(to.w) + "x" +
                             std::to_string(to.h));
                Surfaces s;
                const bool inside = to.x >= 0 && to.y >= 0 && to.x + to.w <= s.ours->w && to.y + to.h <= s.ours->h;
                // The part of the picture is chosen by moving the start pointer while the row
                // length stays 13. For the source at (2, 1) that is 1 * 13 + 2 = 15 pixels in,
                // with 9 pixels read from each row.
                ASSERT_EQ(engine::BlendScaled(*s.ours, to, picture.data() + from.y * w + from.x, w, from.w, from.h, tint), inside);
                // A declined copy has no result to compare, so SDL's side is drawn for inside
                // targets only.
                if (!inside) continue;
                SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(s.sdls);
                SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
                SDL_UpdateTexture(texture, nullptr, picture.data(), w * 4);
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
                SDL_SetTextureAlphaMod(texture, tint.a);
                SDL_RenderCopy(renderer, texture, &from, &to);
                SDL_RenderFlush(renderer);
                SDL_DestroyTexture(texture);
                SDL_DestroyRenderer(renderer);
                EXPECT_EQ(std::memcmp(s.ours->pixels, s.sdls->pixels, static_cast<std::size_t>(s.ours->pitch) * s.ours->h), 0);
            }
}

// A turned copy lands each picture pixel where the turn puts it: unturned it is the upright copy
// byte for byte, a quarter turn or a mirror is that copy of the picture turned or mirrored.
TEST(SoftwareBlend, TurnedCopyPutsEachPixelWhereTheTurnTakesIt) {
    constexpr int w = 13, h = 7;
    std::mt19937 random(3);
    std::vector<std::uint32_t> picture(static_cast<std::size_t>(w) * h);
    for (std::uint32_t& p : picture) p = random();
    const auto at = [&](int x, int y) { return picture[static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x)]; };
    struct Case {
        const char* name;
        // Here a placement is the point where the picture's top-left corner lands, followed by the
        // vectors along which its width and height run.
        engine::TurnedPlacement place;
        int outW, outH;
        std::function<std::uint32_t(int, int)> expected;  // the picture as turned, at its pixel (x, y)
    };
    // All three placements cover a box whose top-left corner is (5, 4), so one upright copy there
    // can check each. For the quarter turn the corner goes to (12, 4), the width runs 13 down and
    // the height 7 to the left, so the turned picture's pixel (0, 0) is the original's (0, 6).
    // Mirrored, its pixel (0, 0) is the original's (12, 0).
    const Case cases[] = {
        {"upright", {{5, 4}, {w, 0}, {0, h}}, w, h, [&](int x, int y) { return at(x, y); }},
        {"a quarter turn clockwise", {{5 + h, 4}, {0, w}, {-h, 0}}, h, w, [&](int x, int y) { return at(y, h - 1 - x); }},
        {"mirrored", {{5 + w, 4}, {-w, 0}, {0, h}}, w, h, [&](int x, int y) { return at(w - 1 - x, y); }},
    };
    const SDL_Color tint{250, 120, 3, 200};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint32_t> turned(static_cast<std::size_t>(c.outW) * c.outH);
        for (int y = 0; y < c.outH; ++y)
            for (int x = 0; x < c.outW; ++x) turned[static_cast<std::size_t>(y) * c.outW + x] = c.expected(x, y);
        Surfaces s;
        ASSERT_TRUE(engine::BlendTurned(*s.ours, nullptr, picture.data(), w, w, h, c.place, tint));
        // The expected side is the already turned picture drawn upright with the same tint, so the
        // two calls differ only in who does the turning.
        ASSERT_TRUE(engine::BlendCopy(*s.sdls, {5, 4, c.outW, c.outH}, nullptr, turned.data(), c.outW, tint));
        EXPECT_EQ(std::memcmp(s.ours->pixels, s.sdls->pixels, static_cast<std::size_t>(s.ours->pitch) * s.ours->h), 0);
    }
}

// The exact copy rounds each channel to nearest: its pixels are the formula's, a colour over the
// same colour stays that colour at any alpha (no faint line where a soft edge lies over its own
// colour), and it differs from the renderer's arithmetic by three steps at most.
TEST(SoftwareBlend, ExactCopyKeepsAColourOverItselfAndRoundsToNearest) {
    constexpr int w = 13, h = 7;
    std::mt19937 random(9);
    std::vector<std::uint32_t> picture(static_cast<std::size_t>(w) * h);
    for (std::uint32_t& p : picture) p = random();
    for (int x = 0; x < 12; ++x) picture[static_cast<std::size_t>(3 * w + x)] |= 0xFF000000u;  // an opaque run
    const SDL_Color tints[] = {{255, 255, 255, 255}, {250, 120, 3, 56}};
    const auto channel = [](std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); };
    for (const SDL_Color& tint : tints) {
        SCOPED_TRACE("tint alpha " + std::to_string(tint.a));
        Surfaces s;
        // The blend overwrites its destination, so the pixels underneath are saved first for the
        // formula to use.
        const std::vector<std::uint32_t> before(static_cast<std::uint32_t*>(s.ours->pixels), static_cast<std::uint32_t*>(s.ours->pixels) + 37 * 23);
        ASSERT_TRUE(engine::BlendCopyExact(*s.ours, {3, 2, w, h}, nullptr, picture.data(), w, tint));
        ASSERT_TRUE(engine::BlendCopy(*s.sdls, {3, 2, w, h}, nullptr, picture.data(), w, tint));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::uint32_t p = picture[static_cast<std::size_t>(y) * w + x];
                // Picture pixel (0, 0) lands at (3, 2), which is index 2 * 37 + 3 = 77 on the
                // surface.
                const std::size_t at = static_cast<std::size_t>(y + 2) * 37 + static_cast<std::size_t>(x + 3);
                const std::uint32_t d = before[at], out = static_cast<std::uint32_t*>(s.ours->pixels)[at];
                const std::uint32_t renderers = static_cast<std::uint32_t*>(s.sdls->pixels)[at];
                // Blue comes first because it is the lowest byte of an ARGB8888 value, so entry k
                // belongs to the channel at shift 8 * k.
                const int mods[4] = {tint.b, tint.g, tint.r, tint.a};
                // Tinting truncates; only the final blend rounds. A pixel alpha of 200 under a
                // tint alpha of 56 gives 11200 / 255 = 43.
                const int a = channel(p, 24) * tint.a / 255;
                for (int k = 0; k < 4; ++k) {
                    // The alpha channel blends as if its colour were 255, so covering a pixel can
                    // raise its alpha but not lower it.
                    const int colour = k == 3 ? 255 : channel(p, 8 * k) * mods[k] / 255;
                    // Adding 127 before dividing by 255 rounds to nearest. Colour 200 at alpha 43
                    // over 100 gives 8600 + 21200 = 29800, or 116.86, and comes out as 117 where
                    // plain division would give 116.
                    const int expected = (colour * a + channel(d, 8 * k) * (255 - a) + 127) / 255;
                    ASSERT_EQ(channel(out, 8 * k), expected) << "pixel " << x << "," << y << " channel " << k;
                    EXPECT_LE(std::abs(channel(out, 8 * k) - channel(renderers, 8 * k)), 3);
                }
            }
    }
    // Skin over skin at every alpha.
    SDL_Surface* face = SDL_CreateRGBSurfaceWithFormat(0, 256, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    std::vector<std::uint32_t> lid(256);
    // Column i holds the same colour at alpha i, so one row covers all 256 alphas. With equal
    // colours the weights a and 255 - a add up to 255, and the formula returns the colour
    // unchanged.
    for (int i = 0; i < 256; ++i) {
        static_cast<std::uint32_t*>(face->pixels)[i] = 0xFFFFD2AEu;
        lid[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(i) << 24 | 0xFFD2AEu;
    }
    ASSERT_TRUE(engine::BlendCopyExact(*face, {0, 0, 256, 1}, nullptr, lid.data(), 256, {255, 255, 255, 255}));
    for (int i = 0; i < 256; ++i) EXPECT_EQ(static_cast<std::uint32_t*>(face->pixels)[i], 0xFFFFD2AEu) << "alpha " << i;
    SDL_FreeSurface(face);
}

// A window's surface keeps its top byte unused: its colours come out as the renderer's do there.
TEST(SoftwareBlend, AWindowsSurfaceGetsTheRenderersColours) {
    constexpr int w = 13, h = 7;
    std::mt19937 random(13);
    std::vector<std::uint32_t> picture(static_cast<std::size_t>(w) * h);
    for (std::uint32_t& p : picture) p = random();
    for (const SDL_Color tint : {SDL_Color{255, 255, 255, 255}, SDL_Color{250, 120, 3, 56}}) {
        SCOPED_TRACE("tint alpha " + std::to_string(tint.a));
        // This format has 32 bits a pixel but no alpha channel, so the shared ARGB8888 pair cannot
        // be used and these surfaces are made and freed by hand.
        SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 32, SDL_PIXELFORMAT_RGB888);
        SDL_Surface* sdls = SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 32, SDL_PIXELFORMAT_RGB888);
        // Both surfaces take the value of a single random() call; two calls would give them
        // different noise.
        for (int i = 0; i < 37 * 23; ++i) static_cast<std::uint32_t*>(ours->pixels)[i] = static_cast<std::uint32_t*>(sdls->pixels)[i] = random() & 0xFFFFFFu;
        const SDL_Rect to{3, 2, w, h};
        ASSERT_TRUE(engine::BlendCopy(*ours, to, nullptr, picture.data(), w, tint));
        // The fill covers columns 20 to 24 and rows 10 to 14, clear of the copy, which ends at
        // column 15 and row 8, so each operation is checked on its own pixels.
        ASSERT_TRUE(engine::FillOpaqueRect(*ours, {20, 10, 5, 5}, {9, 200, 90, 255}));
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdls);
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        SDL_UpdateTexture(texture, nullptr, picture.data(), w * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        SDL_RenderCopy(renderer, texture, nullptr, &to);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 9, 200, 90, 255);
        const SDL_Rect fill{20, 10, 5, 5};
        SDL_RenderFillRect(renderer, &fill);
        SDL_RenderFlush(renderer);
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        // Counts pixels whose colour differs, masking off the top byte because this format gives
        // it no meaning and the two sides may leave different values there. A memcmp would compare
        // that byte too.
        int differ = 0;
        for (int i = 0; i < 37 * 23; ++i)
            differ += ((static_cast<std::uint32_t*>(ours->pixels)[i] ^ static_cast<std::uint32_t*>(sdls->pixels)[i]) & 0xFFFFFFu) != 0;
        EXPECT_EQ(differ, 0);
        SDL_FreeSurface(ours);
        SDL_FreeSurface(sdls);
    }
}
