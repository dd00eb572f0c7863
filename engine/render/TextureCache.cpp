#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/TurnedRaster.h"

namespace engine {

namespace {
// Frame and scene of the last use (drawn or prepared) of a picture or of one of its rasters.
struct ArtUse {
    std::uint64_t frame = 0;
    std::uint64_t scene = 0;
};
}  // namespace

struct TextureCache::Raster {
    std::shared_ptr<Texture> texture;
    std::size_t bytes;
    ArtUse used;
    bool prepared;  // made ahead for the coming scene, kept through its first frame
};

struct TextureCache::Source {
    bool svg = false;
    glm::vec2 natural{0.0f};
    RsvgHandle* handle = nullptr;
    SDL_Surface* png = nullptr;
    SDL_Renderer* renderer = nullptr;
    ArtUse used;
    std::map<int, Raster> rasters;  // by the larger side in pixels; PNGs use 0
    struct Turned {
        glm::mat2 uvToScreen;
        std::shared_ptr<Texture> texture;
        std::size_t bytes;
        std::uint64_t lastUse;
        ArtUse used;
    };
    std::vector<Turned> turned;
    // The picture upright, larger than it is drawn: what turned rasters are made from.
    cairo_surface_t* upright = nullptr;
    ArtUse uprightUsed;
    std::uint64_t uprightDraws = 0;
    // Made ahead by PrepareTurned and not turned from yet.
    bool uprightPrepared = false;
    cairo_surface_t* UprightFor(const glm::mat2& uvToScreen, bool preparing);
    std::size_t UprightBytes() const {
        return upright ? static_cast<std::size_t>(cairo_image_surface_get_stride(upright)) * cairo_image_surface_get_height(upright) : 0;
    }
    void DropUpright() {
        if (upright) cairo_surface_destroy(upright);
        upright = nullptr;
    }
    bool Empty() const { return rasters.empty() && turned.empty() && !upright; }

    ~Source() {
        if (handle) g_object_unref(handle);
        if (png) SDL_FreeSurface(png);
        if (upright) cairo_surface_destroy(upright);
    }
};

TextureCache::~TextureCache() = default;

void TextureCache::Clear() {
    sources_.clear();
    turnedBytes_ = 0;
    rasterBytes_ = 0;
}

TextureCache::Source* TextureCache::Find(const std::string& assetPath) {
    if (assetPath.empty()) return nullptr;
    if (auto it = sources_.find(assetPath); it != sources_.end()) return it->second.get();
    if (missing_.count(assetPath)) return nullptr;

    auto fail = [&](const std::string& why) -> Source* {
        missing_.insert(assetPath);
        Log::Warning("render", why + ": " + assetPath + " (drawn as nothing)");
        return nullptr;
    };
    if (!assets_.Exists(assetPath)) return fail("missing picture");
    const std::optional<std::filesystem::path> file = assets_.Resolve(assetPath);
    if (!file) return fail("missing picture");

    auto source = std::make_shared<Source>();
    std::string ext = file->extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == ".svg") {
        GError* error = nullptr;
        source->handle = rsvg_handle_new_from_file(file->c_str(), &error);
        if (!source->handle) {
            const std::string message = error ? error->message : "unknown error";
            if (error) g_error_free(error);
            return fail("broken SVG (" + message + ")");
        }
        gdouble w = 0, h = 0;
        if (!rsvg_handle_get_intrinsic_size_in_pixels(source->handle, &w, &h) || w <= 0 || h <= 0) {
            RsvgRectangle ink{}, logical{};
            if (rsvg_handle_get_geometry_for_layer(source->handle, nullptr, nullptr, &ink, &logical, nullptr)) {
                w = logical.width;
                h = logical.height;
            }
        }
        if (w <= 0 || h <= 0) return fail("SVG without a size");
        source->svg = true;
        source->natural = {static_cast<float>(w), static_cast<float>(h)};
    } else {
        static const bool pngReady = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
        if (!pngReady) return fail(std::string("no PNG support (") + IMG_GetError() + ")");
        source->png = IMG_Load(file->c_str());
        if (!source->png) return fail(std::string("unreadable picture (") + IMG_GetError() + ")");
        source->natural = {static_cast<float>(source->png->w), static_cast<float>(source->png->h)};
    }
    naturalSizes_[assetPath] = source->natural;
    Source* raw = source.get();
    sources_.emplace(assetPath, std::move(source));
    return raw;
}

void TextureCache::Rebind(Source& source, SDL_Renderer* renderer) {
    // Textures belong to the renderer that made them.
    if (source.renderer == renderer) return;
    for (const auto& [side, raster] : source.rasters) rasterBytes_ -= raster.bytes;
    source.rasters.clear();
    for (const Source::Turned& t : source.turned) turnedBytes_ -= t.bytes;
    source.turned.clear();
    rasterBytes_ -= source.UprightBytes();
    source.DropUpright();
    source.renderer = renderer;
}

std::optional<glm::vec2> TextureCache::NaturalSize(const std::string& assetPath) {
    if (auto it = naturalSizes_.find(assetPath); it != naturalSizes_.end()) return it->second;
    if (Source* s = Find(assetPath)) return s->natural;
    return std::nullopt;
}

namespace {

/// The document drawn upright filling a `size` surface (premultiplied, cairo's own).
cairo_surface_t* RenderSvg(RsvgHandle* handle, glm::ivec2 size) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y);
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0.0, 0.0, static_cast<double>(size.x), static_cast<double>(size.y)};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(handle, cr, &viewport, &error)) {
        Log::Warning("render", std::string("SVG render failed: ") + (error ? error->message : "?"));
        if (error) g_error_free(error);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}

/// Straight alpha from premultiplied, in place; true when every pixel is opaque.
bool UndoPremultiplied(std::uint32_t* row, int width) {
    bool opaque = true;
    for (int x = 0; x < width; ++x) {
        const std::uint32_t p = row[x];
        const std::uint32_t a = p >> 24;
        if (a == 255) continue;
        opaque = false;
        if (a == 0) continue;
        const std::uint32_t r = std::min<std::uint32_t>(255, (((p >> 16) & 0xFF) * 255 + a / 2) / a);
        const std::uint32_t g = std::min<std::uint32_t>(255, (((p >> 8) & 0xFF) * 255 + a / 2) / a);
        const std::uint32_t b = std::min<std::uint32_t>(255, ((p & 0xFF) * 255 + a / 2) / a);
        row[x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
    return opaque;
}

/// A renderer texture of the surface, which it takes and frees.
std::shared_ptr<Texture> Upload(SDL_Renderer* renderer, cairo_surface_t* surface) {
    const glm::ivec2 size{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
    // Cairo keeps premultiplied ARGB in native order; SDL blends straight alpha, so undo it.
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    bool opaque = true;
    for (int y = 0; y < size.y; ++y)
        opaque = UndoPremultiplied(reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride), size.x) && opaque;
    SDL_Texture* texture = Texture::MakeSdlTextureFromArgb(renderer, data, size.x, size.y, stride);
    cairo_surface_destroy(surface);
    if (!texture) return nullptr;
    // Only the renderer's copy is kept. Opaque art (the room backgrounds) is copied without
    // blending, which the software renderer does several times faster.
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return Texture::Adopt(renderer, texture, size.x, size.y);
}

}  // namespace

std::optional<std::uint32_t> TextureCache::SolidColour(const std::string& assetPath) {
    if (auto it = solidColours_.find(assetPath); it != solidColours_.end()) return it->second;
    // Only small documents are looked at: a flat picture needs no more pixels than that to say so.
    constexpr float largestLookedAt = 64.0f;
    std::optional<std::uint32_t> colour;
    const Source* s = Find(assetPath);
    if (s && s->svg && std::max(s->natural.x, s->natural.y) <= largestLookedAt) {
        cairo_surface_t* surface = RenderSvg(s->handle, glm::max(glm::ivec2(1), glm::ivec2(glm::round(s->natural))));
        const auto* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        const std::uint32_t first = *reinterpret_cast<const std::uint32_t*>(data);
        bool flat = first >> 24 == 255;
        for (int y = 0; flat && y < cairo_image_surface_get_height(surface); ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            flat = std::all_of(row, row + cairo_image_surface_get_width(surface), [first](std::uint32_t p) { return p == first; });
        }
        cairo_surface_destroy(surface);
        if (flat) colour = first;
    }
    if (s) solidColours_[assetPath] = colour;
    return colour;
}

std::shared_ptr<Texture> TextureCache::Get(SDL_Renderer* renderer, const std::string& assetPath, glm::vec2 drawnPixels) {
    Raster* raster = RasterFor(renderer, assetPath, drawnPixels);
    return raster ? raster->texture : nullptr;
}

TextureCache::Raster* TextureCache::RasterFor(SDL_Renderer* renderer, const std::string& assetPath, glm::vec2 drawnPixels) {
    if (!renderer) return nullptr;
    Source* s = Find(assetPath);
    if (!s) return nullptr;
    Rebind(*s, renderer);
    const ArtUse now{frame_, scene_};
    s->used = now;
    const auto keep = [&](int side, std::shared_ptr<Texture> texture) -> Raster* {
        ++rasterisations_;
        if (!texture) return nullptr;
        const std::size_t bytes = static_cast<std::size_t>(texture->Width()) * texture->Height() * 4;
        Raster& raster = s->rasters[side] = {std::move(texture), bytes, now, false};
        rasterBytes_ += bytes;
        KeepWithinRasterBudget();
        return &raster;
    };
    if (!s->svg) {
        if (auto it = s->rasters.find(0); it != s->rasters.end()) {
            it->second.used = now;
            return &it->second;
        }
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s->png);
        if (!t) return nullptr;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return keep(0, Texture::Adopt(renderer, t, s->png->w, s->png->h));
    }
    const int largest = static_cast<int>(std::lround(std::clamp(std::max(std::abs(drawnPixels.x), std::abs(drawnPixels.y)), 1.0f, 4096.0f)));
    if (Raster* near = Nearest(s->rasters, largest)) {
        near->used = now;
        return near;
    }
    // Exactly the drawn size: a picture drawn at its raster's size is copied without scaling.
    const float k = static_cast<float>(largest) / std::max(s->natural.x, s->natural.y);
    const glm::ivec2 size = glm::max(glm::ivec2(1), glm::ivec2(glm::round(s->natural * k)));
    return keep(largest, Upload(renderer, RenderSvg(s->handle, size)));
}

TextureCache::Raster* TextureCache::Nearest(std::map<int, Raster>& rasters, int largest) {
    // Small changes of the drawn size (a punch, a press, breathing) reuse the raster.
    constexpr float reuse = 1.25f;
    Raster* best = nullptr;
    float bestRatio = reuse;
    for (auto& [side, raster] : rasters) {
        const float ratio = side > largest ? static_cast<float>(side) / static_cast<float>(largest)
                                           : static_cast<float>(largest) / static_cast<float>(side);
        if (ratio <= bestRatio) {
            bestRatio = ratio;
            best = &raster;
        }
    }
    return best;
}

namespace {

/// How far, in screen pixels, the picture's corners land apart under the two maps.
float CornerMiss(const glm::mat2& a, const glm::mat2& b) {
    const glm::mat2 d = a - b;
    return std::max(glm::length(d * glm::vec2(0.5f, 0.5f)), glm::length(d * glm::vec2(0.5f, -0.5f)));
}

// Reused while every corner lands within this of where it should: less than the soft edge.
constexpr float TURNED_REUSE_MISS = 1.0f;
// Once a frame's share of new rasters is spent, a cached one this close stands in for a frame
// or two rather than the jagged fallback.
constexpr float TURNED_STAND_IN_MISS = 6.0f;
// Upright box around the turned picture: one pixel more on each side for the soft edge.
constexpr int TURNED_MARGIN = 1;
constexpr int TURNED_MAX_SIDE = 4096;
// Upright pixels per raster pixel before the turn: smooth edges without blur.
constexpr float TURNED_SUPERSAMPLE = 2.0f;

}  // namespace

std::shared_ptr<Texture> TextureCache::GetTurned(SDL_Renderer* renderer, const std::string& assetPath, const glm::mat2& uvToScreen) {
    if (!renderer) return nullptr;
    Source* s = Find(assetPath);
    if (!s || !s->svg) return nullptr;
    Rebind(*s, renderer);
    const ArtUse now{frame_, scene_};
    s->used = now;
    Source::Turned* best = nullptr;
    float bestMiss = TURNED_STAND_IN_MISS;
    for (Source::Turned& t : s->turned)
        if (const float miss = CornerMiss(t.uvToScreen, uvToScreen); miss <= bestMiss) {
            bestMiss = miss;
            best = &t;
        }
    if (best && (bestMiss <= TURNED_REUSE_MISS || turnedThisFrame_ >= TURNED_PER_FRAME)) {
        best->lastUse = ++useClock_;
        best->used = now;
        return best->texture;
    }
    if (turnedThisFrame_ >= TURNED_PER_FRAME) return nullptr;
    const float area = std::abs(glm::determinant(uvToScreen));
    const glm::vec2 half{0.5f * (std::abs(uvToScreen[0].x) + std::abs(uvToScreen[1].x)),
                         0.5f * (std::abs(uvToScreen[0].y) + std::abs(uvToScreen[1].y))};
    if (!std::isfinite(area) || area < 1.0f || std::max(half.x, half.y) * 2.0f > TURNED_MAX_SIDE) return nullptr;
    const glm::ivec2 size = glm::ivec2(glm::ceil(half * 2.0f)) + 2 * TURNED_MARGIN;
    cairo_surface_t* picture = UprightFor(*s, uvToScreen, false);
    // Drawn straight into the texture's pixels: a fresh surface for each, copied again into the
    // texture, cost half as much again as the drawing.
    const ArgbPixels<const std::uint32_t> from{reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(picture)),
                                               cairo_image_surface_get_width(picture), cairo_image_surface_get_height(picture),
                                               cairo_image_surface_get_stride(picture) / 4};
    bool opaque = true;
    SDL_Texture* texture = Texture::MakeSdlTextureDrawn(renderer, size.x, size.y, [&](std::uint32_t* pixels, int stride) {
        DrawTurned(from, uvToScreen, {pixels, size.x, size.y, stride});
        // SDL blends straight alpha.
        for (int y = 0; y < size.y; ++y) opaque = UndoPremultiplied(pixels + static_cast<std::ptrdiff_t>(y) * stride, size.x) && opaque;
    });
    std::shared_ptr<Texture> raster;
    if (texture) {
        SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        raster = Texture::Adopt(renderer, texture, size.x, size.y);
    }
    ++rasterisations_;
    ++turnedThisFrame_;
    if (!raster) return nullptr;
    // Its soft edges lie over the parts around it, often of the same colour.
    raster->BlendExactly();
    const std::size_t bytes = static_cast<std::size_t>(size.x) * size.y * 4;
    s->turned.push_back({uvToScreen, raster, bytes, ++useClock_, now});
    turnedBytes_ += bytes;
    while (turnedBytes_ > TURNED_BYTES) DropLeastRecentlyTurned();
    return raster;
}

cairo_surface_t* TextureCache::UprightFor(Source& source, const glm::mat2& uvToScreen, bool preparing) {
    rasterBytes_ -= source.UprightBytes();
    cairo_surface_t* picture = source.UprightFor(uvToScreen, preparing);
    rasterBytes_ += source.UprightBytes();
    source.uprightUsed = {frame_, scene_};
    KeepWithinRasterBudget();
    return picture;
}

bool TextureCache::PrepareTurned(SDL_Renderer* renderer, const std::string& assetPath, const glm::mat2& uvToScreen) {
    if (!renderer) return false;
    Source* s = Find(assetPath);
    if (!s || !s->svg) return false;
    Rebind(*s, renderer);
    s->used = {frame_, scene_};
    const std::uint64_t before = s->uprightDraws;
    UprightFor(*s, uvToScreen, true);
    return s->uprightDraws != before;
}

cairo_surface_t* TextureCache::Source::UprightFor(const glm::mat2& uvToScreen, bool preparing) {
    // Drawn upright once at twice the drawn size; each turn is then a filtered copy of it
    // (turning inside librsvg also loses groups with opacity). Kept while the drawn size stays
    // within the reuse range of the plain rasters.
    const float stretch = std::max(glm::length(uvToScreen[0]) / natural.x, glm::length(uvToScreen[1]) / natural.y);
    const glm::ivec2 wanted = glm::clamp(glm::ivec2(glm::ceil(natural * stretch * TURNED_SUPERSAMPLE)), 1, TURNED_MAX_SIDE);
    if (upright) {
        // Readying ahead leaves one already made to the turns.
        if (preparing) return upright;
        const glm::ivec2 has{cairo_image_surface_get_width(upright), cairo_image_surface_get_height(upright)};
        const float ratio = static_cast<float>(has.x) / static_cast<float>(wanted.x);
        // One made ahead serves the first turn only at the size that turn would have made, so
        // readying never changes a pixel; after that the usual reuse holds.
        const bool fits = uprightPrepared ? has == wanted : ratio <= 1.25f && ratio >= 1.0f / 1.25f;
        uprightPrepared = false;
        if (fits) return upright;
        cairo_surface_destroy(upright);
    }
    upright = RenderSvg(handle, wanted);
    uprightPrepared = preparing;
    ++uprightDraws;
    return upright;
}

void TextureCache::DropLeastRecentlyTurned() {
    Source* oldestSource = nullptr;
    std::size_t oldest = 0;
    for (auto& [path, source] : sources_)
        for (std::size_t i = 0; i < source->turned.size(); ++i)
            if (!oldestSource || source->turned[i].lastUse < oldestSource->turned[oldest].lastUse) {
                oldestSource = source.get();
                oldest = i;
            }
    if (!oldestSource) {
        turnedBytes_ = 0;
        return;
    }
    turnedBytes_ -= oldestSource->turned[oldest].bytes;
    oldestSource->turned.erase(oldestSource->turned.begin() + static_cast<std::ptrdiff_t>(oldest));
}

void TextureCache::Prepare(SDL_Renderer* renderer, const std::string& assetPath) {
    const std::optional<glm::vec2> size = NaturalSize(assetPath);
    if (!size) return;
    if (Raster* raster = RasterFor(renderer, assetPath, *size)) raster->prepared = true;
}

void TextureCache::BeginFrame() {
    ++frame_;
    turnedThisFrame_ = 0;
}

bool TextureCache::DropLeastRecentRaster() {
    // Candidates: plain rasters (not kept for a coming scene) and upright pictures, not drawn this frame.
    Source* from = nullptr;
    int side = 0;
    bool upright = false;
    std::uint64_t oldest = frame_;
    for (auto& [path, source] : sources_) {
        for (auto& [s, raster] : source->rasters)
            if (!raster.prepared && raster.used.frame < oldest) {
                oldest = raster.used.frame;
                from = source.get();
                side = s;
                upright = false;
            }
        if (source->upright && source->uprightUsed.frame < oldest) {
            oldest = source->uprightUsed.frame;
            from = source.get();
            upright = true;
        }
    }
    if (!from) return false;
    if (upright) {
        rasterBytes_ -= from->UprightBytes();
        from->DropUpright();
    } else {
        rasterBytes_ -= from->rasters.at(side).bytes;
        from->rasters.erase(side);
    }
    return true;
}

void TextureCache::KeepWithinRasterBudget() {
    while (rasterBytes_ > RASTER_BYTES && DropLeastRecentRaster()) {}
}

template <class Keep>
void TextureCache::DropUnless(Keep keep) {
    for (auto it = sources_.begin(); it != sources_.end();) {
        Source& s = *it->second;
        for (auto r = s.rasters.begin(); r != s.rasters.end();)
            if (keep(r->second.used, r->second.prepared)) ++r;
            else {
                rasterBytes_ -= r->second.bytes;
                r = s.rasters.erase(r);
            }
        std::erase_if(s.turned, [&](const Source::Turned& t) {
            if (keep(t.used, false)) return false;
            turnedBytes_ -= t.bytes;
            return true;
        });
        if (s.upright && !keep(s.uprightUsed, false)) {
            rasterBytes_ -= s.UprightBytes();
            s.DropUpright();
        }
        // The parsed document goes too once nothing of it is held or drawn.
        if (s.Empty() && s.used.frame != frame_) it = sources_.erase(it);
        else ++it;
    }
#ifdef __GLIBC__
    // Rasters are large blocks in the middle of the heap: hand their pages back.
    malloc_trim(0);
#endif
}

void TextureCache::SceneChanged() {
    const std::uint64_t ending = scene_;
    DropUnless([ending](const ArtUse& used, bool) { return used.scene >= ending; });
    ++scene_;
    sweepPending_ = true;
}

void TextureCache::EndFrame() {
    if (!sweepPending_) return;
    sweepPending_ = false;
    const std::uint64_t frame = frame_;
    DropUnless([frame](const ArtUse& used, bool prepared) { return used.frame == frame || prepared; });
    for (auto& [path, source] : sources_)
        for (auto& [side, raster] : source->rasters) raster.prepared = false;
}

}  // namespace engine
