#pragma once
#include <vector>

#include "engine/render/Painter.h"

namespace engine {

class UiSystem;

/// Screen rectangles (pixels, y up) of the buttons and sliders that would take a touch now:
/// interactable, on an active canvas, not under a panel scaled to nothing or a canvas group
/// that lets touches through. In drawing order, so the topmost comes last. Random play
/// aims at these to reach panels and dialogs.
std::vector<Rect> InteractableWidgetRects(const UiSystem& ui);

}  // namespace engine
