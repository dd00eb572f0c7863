#pragma once
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/core/PixelImage.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// A picture the renderer can draw. Made from pixels (kept, so photos can be saved) or from a
/// renderer texture it owns; pixels are uploaded on first use.
class Texture {
public:
    /// Keeps the pixels; the renderer copy is made when it is first drawn.
    static std::shared_ptr<Texture> FromPixels(PixelImage image);
    /// The same, but the pixels are let go once a renderer holds its copy, so a picture that is
    /// made again at will (a shape) is not kept twice. Another renderer then draws nothing of it.
    static std::shared_ptr<Texture> FromPixelsDroppedOnUpload(PixelImage image);
    /// An SDL texture holding `image`, in the renderer's own pixel layout where it has one for
    /// pictures with alpha: the software renderer then copies it without converting every
    /// pixel. nullptr (with a log line) when the renderer cannot make it.
    static SDL_Texture* MakeSdlTexture(SDL_Renderer* renderer, const PixelImage& image);
    /// The same from 32-bit pixels packed ARGB in native order, `pitch` bytes a row (cairo's and
    /// SDL_ttf's layout once the alpha is undone): copied as they are where the renderer has that
    /// layout.
    static SDL_Texture* MakeSdlTextureFromArgb(SDL_Renderer* renderer, const void* pixels, int width, int height, int pitch);
    /// A texture of `width` x `height` 32-bit ARGB pixels (native order, straight alpha) that
    /// `draw` writes, every one of them, given where they go and how many pixels a row: straight
    /// into the software renderer's own pixels (no copy, no fresh buffer), elsewhere into a
    /// buffer that is then copied. nullptr (with a log line) when the renderer cannot make it.
    static SDL_Texture* MakeSdlTextureDrawn(SDL_Renderer* renderer, int width, int height,
                                            const std::function<void(std::uint32_t* pixels, int stride)>& draw);
    /// Takes ownership of an SDL texture made on `renderer`.
    static std::shared_ptr<Texture> Adopt(SDL_Renderer* renderer, SDL_Texture* texture, int width, int height);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    glm::vec2 Size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    /// The pixels it was made from; empty for rasterised art and once dropped on upload.
    const PixelImage& Pixels() const { return pixels_; }
    /// The renderer's copy, made on first use; nullptr without pixels for this renderer.
    SDL_Texture* Upload(SDL_Renderer* renderer);
    /// Whether its copies blend each channel rounded to nearest (the engine's turned pictures, whose
    /// soft edges lie over the same colour) rather than with the renderer's own arithmetic.
    bool BlendsExactly() const { return blendsExactly_; }
    void BlendExactly() { blendsExactly_ = true; }
    /// The renderer's own pixels of the picture (32-bit ARGB, `stride` pixels a row), where it
    /// keeps them where the engine can read them (the software renderer): the engine then draws
    /// it itself where the renderer's general path is slow. nullptr otherwise.
    const std::uint32_t* RendererPixels(int& stride) const;

private:
    Texture() = default;
    PixelImage pixels_;
    bool dropPixelsOnUpload_ = false;
    bool blendsExactly_ = false;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
