/*
 * Wraps a renderer texture and, where there are any, the pixels it is made from. An object starts
 * either with pixels and no texture, which Upload makes on first use, or with a finished texture
 * and no pixels. The static makers return bare SDL textures that the caller then owns; they choose
 * layout and access by asking the renderer, so that the software renderer's pixels can later be
 * read through RendererPixels. The texture and the renderer it was made on are stored together,
 * and Upload compares that renderer with the one asked for before reusing the texture.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<Texture> Texture::FromPixels(PixelImage image) {
    std::shared_ptr<Texture> t(new Texture());
    t->width_ = image.width;
    t->height_ = image.height;
    t->pixels_ = std::move(image);
    return t;
}

std::shared_ptr<Texture> Texture::FromPixelsDroppedOnUpload(PixelImage image) {
    // Width and height are stored apart from the pixels, so they still hold after Upload empties
    // the image.
    std::shared_ptr<Texture> t = FromPixels(std::move(image));
    t->dropPixelsOnUpload_ = true;
    return t;
}

// Leaves pixels_ empty, so Upload returns this texture for `renderer` and nullptr for another. The
// blend mode stays as the caller set it.
std::shared_ptr<Texture> Texture::Adopt(SDL_Renderer* renderer, SDL_Texture* texture, int width, int height) {
    std::shared_ptr<Texture> t(new Texture());
    t->renderer_ = renderer;
    t->texture_ = texture;
    t->width_ = width;
    t->height_ = height;
    return t;
}

namespace {
// RGBA32 is also the answer when the renderer cannot be queried.
Uint32 NativeAlphaFormat(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        for (Uint32 i = 0; i < info.num_texture_formats; ++i)
            if (info.texture_formats[i] == SDL_PIXELFORMAT_ARGB8888) return SDL_PIXELFORMAT_ARGB8888;
    return SDL_PIXELFORMAT_RGBA32;
}

// A failed query counts as not software, which sends callers down the copying paths.
bool SoftwareRendered(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

/// A texture of `width` x `height` pixels in the renderer's layout, filled from pixels in
/// `format`. The software renderer's are streaming: locking one hands out its own pixels,
/// without a copy, so the engine can read them.
SDL_Texture* MakeFrom(SDL_Renderer* renderer, Uint32 format, const void* pixels, int width, int height, int pitch) {
    const Uint32 native = NativeAlphaFormat(renderer);
    const int access = SoftwareRendered(renderer) ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    SDL_Texture* texture = SDL_CreateTexture(renderer, native, access, width, height);
    if (!texture) {
        Log::Error("render", std::string("cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    if (format == native) {
        SDL_UpdateTexture(texture, nullptr, pixels, pitch);
        return texture;
    }
    // Converted rows are packed without padding: a width of 100 gives 400 bytes a row, whatever
    // `pitch` the source has.
    const int convertedPitch = width * 4;
    std::vector<std::uint8_t> converted(static_cast<std::size_t>(convertedPitch) * height);
    SDL_ConvertPixels(width, height, format, pixels, pitch, native, converted.data(), convertedPitch);
    SDL_UpdateTexture(texture, nullptr, converted.data(), convertedPitch);
    return texture;
}
}  // namespace

SDL_Texture* Texture::MakeSdlTexture(SDL_Renderer* renderer, const PixelImage& image) {
    return MakeFrom(renderer, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width, image.height, image.width * 4);
}

SDL_Texture* Texture::MakeSdlTextureFromArgb(SDL_Renderer* renderer, const void* pixels, int width, int height, int pitch) {
    return MakeFrom(renderer, SDL_PIXELFORMAT_ARGB8888, pixels, width, height, pitch);
}

SDL_Texture* Texture::MakeSdlTextureDrawn(SDL_Renderer* renderer, int width, int height,
                                           const std::function<void(std::uint32_t* pixels, int stride)>& draw) {
    // Drawing in place needs both: a lock that hands out the texture's own pixels, and the ARGB
    // layout that `draw` writes.
    if (!SoftwareRendered(renderer) || NativeAlphaFormat(renderer) != SDL_PIXELFORMAT_ARGB8888) {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
        draw(pixels.data(), width);
        return MakeSdlTextureFromArgb(renderer, pixels.data(), width, height, width * 4);
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!texture) {
        Log::Error("render", std::string("cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
        Log::Error("render", std::string("cannot write a texture: ") + SDL_GetError());
        // Nobody else holds the texture yet, so it is freed before giving up.
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    // SDL's pitch is in bytes, the stride in pixels: 256 becomes 64. It may exceed `width`, so
    // `draw` has to step rows by it.
    draw(static_cast<std::uint32_t*>(pixels), pitch / 4);
    SDL_UnlockTexture(texture);
    return texture;
}

// On nullptr `stride` is left untouched. The pointer belongs to texture_, so it lasts only until
// Upload replaces that texture or the object is destroyed.
const std::uint32_t* Texture::RendererPixels(int& stride) const {
    Uint32 format = 0;
    int access = 0;
    if (!texture_ || SDL_QueryTexture(texture_, &format, &access, nullptr, nullptr) != 0 || access != SDL_TEXTUREACCESS_STREAMING ||
        format != SDL_PIXELFORMAT_ARGB8888 || !SoftwareRendered(renderer_))
        return nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    // The software renderer's lock hands out the texture's own pixels and its unlock writes nothing.
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return nullptr;
    SDL_UnlockTexture(texture_);
    stride = pitch / 4;
    return static_cast<const std::uint32_t*>(pixels);
}

Texture::~Texture() {
    if (texture_) SDL_DestroyTexture(texture_);
}

SDL_Texture* Texture::Upload(SDL_Renderer* renderer) {
    if (!renderer) return nullptr;
    if (texture_ && renderer_ == renderer) return texture_;
    if (pixels_.Empty()) return nullptr;  // rasterised for another renderer; nothing to re-upload
    // Reached only with pixels to rebuild from; until then the old renderer's texture is kept.
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = MakeSdlTexture(renderer, pixels_);
    renderer_ = renderer;
    // The pixels are still held here, so a later call tries again.
    if (!texture_) return nullptr;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    if (dropPixelsOnUpload_) pixels_ = PixelImage{};
    return texture_;
}

}  // namespace engine
