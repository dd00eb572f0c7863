#pragma once
#include <glm/mat3x3.hpp>

#include "engine/render/Painter.h"

namespace engine {

class GameObject;

/// An interface element's own space: its rectangle (pivot at the origin, canvas units) and the
/// map from that space to screen pixels.
struct UiFrame {
    glm::mat3 toScreen{1.0f};
    Rect rect;
    /// Screen pixels per canvas unit of the canvas above (1 outside canvases).
    float scaleFactor = 1.0f;
};

/// The whole screen in pixels (the frame above a root canvas).
UiFrame ScreenFrame();
/// The frame of `object` inside its parent's frame (see RectTransform for the rules).
UiFrame ChildFrame(const UiFrame& parent, const GameObject& object);
/// The frame of `object`, walking up from the screen.
UiFrame FrameOf(const GameObject& object);

}  // namespace engine
