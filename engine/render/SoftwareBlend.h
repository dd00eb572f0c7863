#pragma once
#include <cstdint>

struct SDL_Surface;
struct SDL_Rect;
struct SDL_Color;

namespace engine {

/// Blends a see-through colour over a rectangle of a 32-bit ARGB surface, with the software
/// renderer's own arithmetic (so the pixels are the same) but two channels per operation: a
/// full-screen dimmer behind a dialog costs a fraction of the renderer's per-channel loop.
/// `rect` is clipped to the surface. False, with nothing drawn, for any other pixel layout.
bool BlendFillRect(SDL_Surface& surface, const SDL_Rect& rect, const SDL_Color& color);

/// Fills a rectangle of a 32-bit ARGB surface with an opaque colour (its alpha is taken as 255),
/// clipped to the surface: the pixels the renderer's own fill gives. False, with nothing drawn,
/// for any other pixel layout.
bool FillOpaqueRect(SDL_Surface& surface, const SDL_Rect& rect, const SDL_Color& color);

/// Blends straight-alpha 32-bit ARGB pixels (`from`, `stride` pixels a row, as large as `to`)
/// tinted by `tint` over a rectangle of a 32-bit ARGB surface, unscaled, with the software
/// renderer's own arithmetic for a tinted copy, or for an untinted one when `tint` is opaque
/// white (so the pixels are the same), but four pixels per operation: its tinted copy works one
/// channel at a time, its untinted one a pixel at a time. `to` is clipped to `clip` (when given)
/// and to the surface. False, with nothing drawn, for any other pixel layout.
bool BlendCopy(SDL_Surface& surface, const SDL_Rect& to, const SDL_Rect* clip, const std::uint32_t* from, int stride, const SDL_Color& tint);

/// The same as BlendCopy but each channel rounded to nearest, so that a colour blended over the
/// same colour stays exactly that colour at any alpha: for the engine's own turned pictures, whose
/// soft edges often lie over the same colour (a lid over the face), where the renderer's
/// arithmetic leaves a faint darker line.
bool BlendCopyExact(SDL_Surface& surface, const SDL_Rect& to, const SDL_Rect* clip, const std::uint32_t* from, int stride, const SDL_Color& tint);

/// The same as BlendCopy for a `width` x `height` picture scaled to `to`, sampled as the software
/// renderer samples a scaled copy (nearest, in 16.16 steps) and blended as it blends one. False,
/// with nothing drawn, where `to` reaches past the surface (the renderer then scales through a
/// picture of its own) and for any other pixel layout; the caller keeps `to` within any clip.
bool BlendScaled(SDL_Surface& surface, const SDL_Rect& to, const std::uint32_t* from, int stride, int width, int height, const SDL_Color& tint);

/// Where a turned copy lands, in target pixels (y down): the picture's first pixel corner (top
/// left as authored), and the target offsets its top edge and its left edge run along.
struct TurnedPlacement {
    struct Point {
        float x, y;
    };
    Point corner;
    Point across;
    Point down;
};

/// A `width` x `height` picture (as BlendCopy takes it) turned, scaled or mirrored as `place`
/// says, blended over the surface within `clip` (when given): each target pixel takes the picture
/// pixel under its centre, as the software renderer turns a picture without smoothing, blended
/// by 255ths as its tinted copy is. False, with nothing drawn, for any other pixel layout.
bool BlendTurned(SDL_Surface& surface, const SDL_Rect* clip, const std::uint32_t* from, int stride, int width, int height,
                 const TurnedPlacement& place, const SDL_Color& tint);

}  // namespace engine
