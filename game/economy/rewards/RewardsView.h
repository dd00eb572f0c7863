#pragma once

namespace engine {
class GameObject;
}
class CoinsButton;
class DispenserPanel;
class ParentalGate;
class PurchasePanel;

/// The shared coin pieces, built once at start-up on the shared canvases.
namespace RewardsView {
/// The coin counter at its home place, top right beside the level button.
CoinsButton& BuildCoinCounter(engine::GameObject& uiCanvas);
/// The coins panel with its free-coins page; the link task asks `gate` first.
PurchasePanel& BuildCoinsPanel(engine::GameObject& panelCanvas, ParentalGate& gate);
/// The prize dispenser with its four cards.
DispenserPanel& BuildDispenser(engine::GameObject& panelCanvas);
}  // namespace RewardsView
