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

Texture::~Texture() {
    if (texture_) SDL_DestroyTexture(texture_);
}

SDL_Texture* Texture::Upload(SDL_Renderer* renderer) {
    if (!renderer) return nullptr;
    if (texture_ && renderer_ == renderer) return texture_;
    if (pixels_.Empty()) return nullptr;  // rasterised for another renderer; nothing to re-upload
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width_, height_);
    renderer_ = renderer;
    if (!texture_) {
        Log::Error("render", std::string("cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture_, nullptr, pixels_.rgba.data(), width_ * 4);
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    return texture_;
}

}  // namespace engine
