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

std::shared_ptr<Texture> Texture::Adopt(SDL_Renderer* renderer, SDL_Texture* texture, int width, int height) {
    std::shared_ptr<Texture> t(new Texture());
    t->renderer_ = renderer;
    t->texture_ = texture;
    t->width_ = width;
    t->height_ = height;
    return t;
}

namespace {
Uint32 NativeAlphaFormat(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        for (Uint32 i = 0; i < info.num_texture_formats; ++i)
            if (info.texture_formats[i] == SDL_PIXELFORMAT_ARGB8888) return SDL_PIXELFORMAT_ARGB8888;
    return SDL_PIXELFORMAT_RGBA32;
}
}  // namespace

SDL_Texture* Texture::MakeSdlTexture(SDL_Renderer* renderer, const PixelImage& image) {
    const Uint32 format = NativeAlphaFormat(renderer);
    SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!texture) {
        Log::Error("render", std::string("cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    const int pitch = image.width * 4;
    if (format == SDL_PIXELFORMAT_RGBA32) {
        SDL_UpdateTexture(texture, nullptr, image.rgba.data(), pitch);
        return texture;
    }
    std::vector<std::uint8_t> converted(image.rgba.size());
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), pitch, format, converted.data(), pitch);
    SDL_UpdateTexture(texture, nullptr, converted.data(), pitch);
    return texture;
}

Texture::~Texture() {
    if (texture_) SDL_DestroyTexture(texture_);
}

SDL_Texture* Texture::Upload(SDL_Renderer* renderer) {
    if (!renderer) return nullptr;
    if (texture_ && renderer_ == renderer) return texture_;
    if (pixels_.Empty()) return nullptr;  // rasterised for another renderer; nothing to re-upload
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = MakeSdlTexture(renderer, pixels_);
    renderer_ = renderer;
    if (!texture_) return nullptr;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    return texture_;
}

}  // namespace engine
