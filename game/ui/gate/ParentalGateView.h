#pragma once

namespace engine {
class Scene;
}
class ParentalGate;

/// The look of the parental gate: its own canvas above everything (the loading panel
/// included), a dimmed backdrop that catches every touch, a card with the question, four big
/// number buttons and a close button. Kept across scene loads.
namespace ParentalGateView {
/// Canvas order of the gate: above the loading panel's 100.
constexpr int SORTING_ORDER = 110;
ParentalGate& Build(engine::Scene& scene);
}  // namespace ParentalGateView
