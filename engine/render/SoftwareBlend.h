#pragma once

struct SDL_Surface;
struct SDL_Rect;
struct SDL_Color;

namespace engine {

/// Blends a see-through colour over a rectangle of a 32-bit ARGB surface, with the software
/// renderer's own arithmetic (so the pixels are the same) but two channels per operation: a
/// full-screen dimmer behind a dialog costs a fraction of the renderer's per-channel loop.
/// `rect` is clipped to the surface. False, with nothing drawn, for any other pixel layout.
bool BlendFillRect(SDL_Surface& surface, const SDL_Rect& rect, const SDL_Color& color);

}  // namespace engine
