#pragma once
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;
struct SDL_Rect;
struct SDL_Color;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class TextureCache;

/// A rectangle of screen pixels, y down.
struct ScreenArea {
    int x, y, w, h;
};

struct Vertex2D {
    glm::vec2 position{0.0f};  // screen pixels, y up
    glm::vec4 color{1.0f};
    glm::vec2 uv{0.0f};
};

/// Draws triangles on the frame in screen pixels with y up (flipped to SDL's y down here).
/// Shared by world sprites, particles and interface widgets. `transform` arguments map a
/// local 2D space to screen pixels.
class Painter {
public:
    /// `softwareTarget`: the pixels a software renderer draws into, when known; see-through
    /// fills are then blended there directly, several times faster than the renderer does.
    Painter(SDL_Renderer* renderer, glm::ivec2 screenSize, TextureCache& textures, SDL_Surface* softwareTarget = nullptr)
        : renderer_(renderer), screen_(screenSize), textures_(textures), softwareTarget_(softwareTarget) {}

    SDL_Renderer* Renderer() const { return renderer_; }
    glm::ivec2 ScreenSize() const { return screen_; }
    TextureCache& Textures() const { return textures_; }

    /// Triangles (three indices each) with an optional texture.
    void DrawTriangles(Texture* texture, const std::vector<Vertex2D>& vertices, const std::vector<int>& indices);
    /// A textured quad given by its corners on screen: bottom-left, top-left, top-right,
    /// bottom-right (uvs in the vertices). Rectangles (turned or not) go through the renderer's
    /// copy, which is faster and exact for large pictures in the software renderer.
    void DrawQuad(Texture& texture, const Vertex2D (&corners)[4]);
    /// A quad as DrawQuad takes it, of a picture whose every pixel is the opaque colour `argb`
    /// (32-bit ARGB): filled where it is upright and its tint opaque, with the pixels DrawQuad's
    /// copy would give. False, with nothing drawn, otherwise.
    bool DrawSolidQuad(std::uint32_t argb, const Vertex2D (&corners)[4]);
    /// A textured rectangle; uv (0,0) is the top-left of the picture.
    void DrawImage(Texture& texture, const glm::mat3& transform, const Rect& rect, glm::vec4 color,
                   Rect uv = {{0.0f, 0.0f}, {1.0f, 1.0f}});
    /// A rounded rectangle with soft (anti-aliased) edges and an optional outline inside its edge.
    void FillRoundedRect(const glm::mat3& transform, const Rect& rect, float radius, glm::vec4 color,
                         float outlineWidth = 0.0f, glm::vec4 outlineColor = {0, 0, 0, 1});
    /// A flat white shape picture (a rounded rectangle, or its outline) tinted by `color`, whose
    /// middle, `border` texels in from every side, is solid (`solidMiddle`) or empty: the corners
    /// are copied, the edges are filled where solid and copied only where soft, and the middle is
    /// one filled rectangle or nothing, so a large panel costs about its corners.
    /// Without a picture the whole rectangle is filled. The picture may be any size down to two
    /// borders and a pixel: its edges stretch. On whole pixels, placed as the renderer's copy
    /// places a picture; a rectangle smaller than two borders has its corners shrunk. False, with
    /// nothing drawn, when `transform` turns the rectangle or the picture is under two borders.
    bool DrawFlatShape(Texture* frame, const glm::mat3& transform, const Rect& rect, glm::vec4 color, int border, bool solidMiddle);
    /// A filled convex polygon (local points in order) with soft edges.
    void FillConvex(const glm::mat3& transform, const std::vector<glm::vec2>& points, glm::vec4 color);

    /// Limits drawing to a screen rectangle until the returned guard goes away (scroll views).
    class ClipScope {
    public:
        ClipScope(Painter& painter, const Rect& screenRect);
        ~ClipScope();
        ClipScope(const ClipScope&) = delete;
        ClipScope& operator=(const ClipScope&) = delete;

    private:
        Painter& painter_;
        bool hadClip_;
        Rect previous_;
    };

    /// Draw calls issued so far (benchmarks).
    int DrawCalls() const { return drawCalls_; }
    /// From now on, adds to `areas` (or stops, with nullptr) a rectangle around everything
    /// drawn, clipped to the screen.
    void NoteDrawnAreas(std::vector<ScreenArea>* areas) { drawnAreas_ = areas; }

private:
    void ApplyClip();
    void NoteDrawn(glm::vec2 lo, glm::vec2 hi);
    void NoteDrawn(const SDL_Rect& rect);
    /// One flat rectangle in SDL's screen pixels (y down), clipped as the renderer clips.
    void FillRect(const SDL_Rect& rect, glm::vec4 color);
    /// A part of a picture tinted as `tint` (already set on `sdl`), unturned.
    void Copy(const Texture& texture, SDL_Texture* sdl, const SDL_Rect& from, const SDL_Rect& to, const SDL_Color& tint);
    /// An upright tinted copy, unscaled or scaled, blended by the engine into the software target; false
    /// (nothing drawn) where the renderer must draw it.
    bool BlendUpright(const Texture& texture, SDL_Texture* sdl, const SDL_Rect& src, const SDL_Rect& to, const SDL_Color& tint);
    /// A turned (or mirrored) copy of the `src` part of a picture, blended by the engine into the
    /// software target; false (nothing drawn) where the renderer must draw it.
    bool BlendTurnedCopy(const Texture& texture, SDL_Texture* sdl, const Vertex2D (&corners)[4], const SDL_Rect& src, const SDL_Color& tint);
    /// A straight edge piece of a flat shape (`alongX`: the top or bottom edge), copied as
    /// `from` to `to` (stretched along its length only) in fills and thin copies.
    void DrawShapeEdge(const Texture& frame, SDL_Texture* sdl, const SDL_Rect& from, const SDL_Rect& to, glm::vec4 color, bool alongX);

    SDL_Renderer* renderer_;
    glm::ivec2 screen_;
    TextureCache& textures_;
    SDL_Surface* softwareTarget_;
    std::vector<Rect> clips_;
    std::vector<ScreenArea>* drawnAreas_ = nullptr;
    int drawCalls_ = 0;
};

/// 2D affine helpers for Painter transforms.
glm::mat3 Translate2D(glm::vec2 offset);
glm::mat3 Scale2D(glm::vec2 scale);
glm::mat3 Rotate2D(float degrees);
glm::vec2 Apply2D(const glm::mat3& m, glm::vec2 p);

}  // namespace engine
