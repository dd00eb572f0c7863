#include "engine/ui/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <atomic>
#include <cmath>
#include <functional>

#include "engine/core/DataLimits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/FontCache.h"

namespace engine {

namespace {
std::atomic<std::uint64_t> rasterisations{0};
}

std::uint64_t Text::RasterisationCount() { return rasterisations.load(); }

struct Text::Raster {
    // What the raster was made from; any change makes a new one.
    std::string text;
    int pixelSize = 0;
    bool bold = false;
    int wrapPixels = 0;
    int outlinePixels = 0;
    int align = 0;
    bool shrink = false;
    int boxW = 0, boxH = 0;
    SDL_Renderer* renderer = nullptr;
    int fitted = 0;
    int lines = 0;

    std::shared_ptr<Texture> main;
    std::shared_ptr<Texture> outline;
    int outlineOffset = 0;
};

namespace {

std::shared_ptr<Texture> Render(SDL_Renderer* renderer, TTF_Font* font, const std::string& text, int wrap, int align) {
    TTF_SetFontWrappedAlign(font, align);
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                          static_cast<Uint32>(std::max(0, wrap)));
    ++rasterisations;
    if (!surface) return nullptr;
    // Blended text is 32-bit ARGB: made the engine's way, the software renderer's copy can be
    // drawn by the engine's own tinted blit.
    SDL_Texture* t = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                         ? Texture::MakeSdlTextureFromArgb(renderer, surface->pixels, surface->w, surface->h, surface->pitch)
                         : SDL_CreateTextureFromSurface(renderer, surface);
    const int w = surface->w, h = surface->h;
    SDL_FreeSurface(surface);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return Texture::Adopt(renderer, t, w, h);
}

/// What measuring alone tells of a text in a box, so it need not be drawn to find out.
enum class Measured { Fits, TooBig, Unknown };

/// Unwrapped, or narrower than the wrap width, a line of text is drawn exactly as large as it
/// measures. Wrapped onto more lines, each holds at most the wrap width, and a break swallows
/// at most a space: it takes at least (width + space) / (wrap + space) lines.
Measured Measure(TTF_Font* font, const std::string& text, int wrap, int boxW, int boxH) {
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return Measured::Unknown;
    const bool oneLine = text.find('\n') == std::string::npos && (wrap <= 0 || w <= wrap);
    if (oneLine) return (wrap > 0 || w <= boxW + 1) && h <= boxH + 1 ? Measured::Fits : Measured::TooBig;
    if (wrap <= 0) return w > boxW + 1 ? Measured::TooBig : Measured::Unknown;
    int space = 0;
    TTF_SizeUTF8(font, " ", &space, nullptr);
    // Two pixels a line for kerning across a break.
    const long perLine = static_cast<long>(wrap) + space + 2;
    const long lines = (static_cast<long>(w) + space + perLine - 1) / perLine;
    return (lines - 1) * TTF_FontLineSkip(font) + h > boxH + 1 ? Measured::TooBig : Measured::Unknown;
}

/// The text at the largest size from pixelSize down to half of it that fits the box (or at half
/// when none does). Halving the range each try keeps long texts to a few rasterisations.
int FitSize(int pixelSize, const std::function<bool(int)>& fits) {
    if (fits(pixelSize)) return pixelSize;
    int lo = pixelSize / 2, hi = pixelSize - 1;  // the answer is in [lo, hi]; lo is taken when nothing fits
    if (lo >= hi || !fits(lo)) return lo;
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (fits(mid)) lo = mid;
        else hi = mid - 1;
    }
    return lo;
}

int HorizontalOf(TextAnchor a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int VerticalOf(TextAnchor a) { return static_cast<int>(a) / 3; }    // 0 upper, 1 middle, 2 lower

}  // namespace

int Text::ShownLines() const { return raster_ && raster_->main ? raster_->lines : 0; }

glm::vec2 Text::ShownSize() const { return raster_ && raster_->main ? raster_->main->Size() / lastScale_ : glm::vec2(0.0f); }

void Text::DrawGraphic(Painter& painter, const UiDrawState& state) {
    const std::string& full = Shown();
    const std::string_view shown = TruncateUtf8(full, MAX_SHOWN_BYTES);
    if (shown.empty() || !painter.Renderer()) return;
    const glm::vec4 tint = color * state.tint;
    if (tint.a <= 0.0f) return;
    const float k = state.scaleFactor > 0.0f ? state.scaleFactor : 1.0f;
    lastScale_ = k;
    const Rect rect = state.rect;

    const int pixelSize = std::max(4, static_cast<int>(std::lround(fontSize * k)));
    const int wrapPixels = wrap ? std::max(1, static_cast<int>(std::floor(rect.Size().x * k))) : 0;
    const int outlinePixels = outlineWidth > 0.0f ? std::max(1, static_cast<int>(std::lround(outlineWidth * k))) : 0;
    const int h = HorizontalOf(alignment);
    const int align = h == 0 ? TTF_WRAPPED_ALIGN_LEFT : h == 1 ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_RIGHT;
    const int boxW = static_cast<int>(rect.Size().x * k), boxH = static_cast<int>(rect.Size().y * k);

    const bool sameText = raster_ && raster_->text == shown && raster_->pixelSize == pixelSize && raster_->bold == bold &&
                          raster_->wrapPixels == wrapPixels && raster_->outlinePixels == outlinePixels && raster_->align == align &&
                          raster_->shrink == shrinkToFit && raster_->renderer == painter.Renderer();
    // A box that changes once its layout settles keeps a raster that was not shrunk and still fits.
    if (sameText && shrinkToFit && raster_->fitted == pixelSize && raster_->main && raster_->main->Width() <= boxW + 1 &&
        raster_->main->Height() <= boxH + 1) {
        raster_->boxW = boxW;
        raster_->boxH = boxH;
    }
    const bool stale = !sameText || (shrinkToFit && (raster_->boxW != boxW || raster_->boxH != boxH));
    if (stale) {
        if (shown.size() < full.size())
            Log::Warning("ui", "'" + Host().Name() + "': a text longer than " + std::to_string(MAX_SHOWN_BYTES) + " bytes is cut short");
        auto r = std::make_shared<Raster>();
        *r = Raster{std::string(shown), pixelSize, bold, wrapPixels, outlinePixels, align, shrinkToFit, boxW, boxH, painter.Renderer(),
                    0, 0, {}, {}, 0};
        int rendered = 0;
        const auto renderAt = [&](int size) {
            TTF_Font* font = FontCache::Get(bold, size);
            r->main = font ? Render(painter.Renderer(), font, r->text, wrapPixels, align) : nullptr;
            rendered = size;
            return !r->main || (r->main->Width() <= boxW + 1 && r->main->Height() <= boxH + 1);
        };
        const auto fits = [&](int size) {
            TTF_Font* font = FontCache::Get(bold, size);
            if (!font) return true;
            switch (Measure(font, r->text, wrapPixels, boxW, boxH)) {
                case Measured::Fits: return true;
                case Measured::TooBig: return false;
                case Measured::Unknown: return renderAt(size);
            }
            return renderAt(size);
        };
        const int size = shrinkToFit ? FitSize(pixelSize, fits) : pixelSize;
        if (rendered != size) renderAt(size);
        r->fitted = size;
        if (TTF_Font* font = FontCache::Get(bold, size); font && r->main) {
            const float lineSkip = static_cast<float>(std::max(1, TTF_FontLineSkip(font)));
            r->lines = std::max(1, static_cast<int>(std::lround(static_cast<float>(r->main->Height()) / lineSkip)));
        }
        if (r->main && outlinePixels > 0)
            if (TTF_Font* outlined = FontCache::Get(bold, size, outlinePixels)) {
                r->outline = Render(painter.Renderer(), outlined, r->text, wrapPixels + 2 * outlinePixels, align);
                r->outlineOffset = outlinePixels;
            }
        raster_ = std::move(r);
    }
    if (!raster_->main) return;

    // Place the raster (pixels) in the rectangle (canvas units) by the alignment.
    const glm::vec2 size = raster_->main->Size() / k;
    glm::vec2 at;
    at.x = h == 0 ? rect.min.x : h == 1 ? rect.Center().x - size.x * 0.5f : rect.max.x - size.x;
    const int v = VerticalOf(alignment);
    at.y = v == 0 ? rect.max.y - size.y : v == 1 ? rect.Center().y - size.y * 0.5f : rect.min.y;

    // Unscaled, unturned text lands on whole pixels, so it stays crisp.
    const glm::mat3& m = state.transform;
    if (m[0][1] == 0.0f && m[1][0] == 0.0f && std::abs(m[0][0] - k) < 1e-3f && std::abs(m[1][1] - k) < 1e-3f) {
        const glm::vec2 screen = Apply2D(m, at);
        at += (glm::round(screen) - screen) / k;
    }
    auto draw = [&](Texture& t, glm::vec2 origin, glm::vec4 c) {
        painter.DrawImage(t, m, {origin, origin + t.Size() / k}, c);
    };
    if (shadow) {
        const glm::vec4 sc = shadowColor * glm::vec4(1, 1, 1, state.tint.a * color.a);
        if (raster_->outline) draw(*raster_->outline, at - glm::vec2(static_cast<float>(raster_->outlineOffset)) / k + shadowOffset, sc);
        else draw(*raster_->main, at + shadowOffset, sc);
    }
    if (raster_->outline)
        draw(*raster_->outline, at - glm::vec2(static_cast<float>(raster_->outlineOffset)) / k,
             outlineColor * glm::vec4(1, 1, 1, state.tint.a * color.a));
    draw(*raster_->main, at, tint);
}

}  // namespace engine
