#pragma once

namespace engine {
class GameObject;
}
class ParentalGate;
class ParentsCorner;

/// The look of the parents' corner: a card of two columns of rows (a name, then the control
/// with its value), a line on what the kid lock cannot hold, and a close button. Built closed.
namespace ParentsCornerView {
ParentsCorner& Build(engine::GameObject& panelCanvas, ParentalGate& gate);
}  // namespace ParentsCornerView
