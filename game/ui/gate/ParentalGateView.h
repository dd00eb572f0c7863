#pragma once
#include <glm/vec2.hpp>

namespace engine {
class Scene;
}
class ParentalGate;

/// The look of the parental gate: its own canvas above everything (the loading panel
/// included), a dimmed backdrop that catches every touch, a card with where it leads, the
/// question, the digits tapped so far, a keypad of ten big keys in two rows and a close
/// button. Kept across scene loads.
namespace ParentalGateView {
/// Canvas order of the gate: above the loading panel's 100.
constexpr int SORTING_ORDER = 110;
constexpr float KEY = 150.0f;
constexpr float KEY_GAP = 24.0f;
constexpr int KEYS_PER_ROW = 5;

/// The middle of the key of `digit`, from the middle of the screen in canvas units (y up):
/// where a finger taps it.
glm::vec2 KeyOffset(int digit);
ParentalGate& Build(engine::Scene& scene);
}  // namespace ParentalGateView
