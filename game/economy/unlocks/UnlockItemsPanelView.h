#pragma once

namespace engine {
class GameObject;
}
class UnlockItemsPanel;

/// Builds the level details panel on the panel layer, closed: a card in the level ladder's
/// look with the level's header, its reward row, and its items one at a time between arrows.
namespace UnlockItemsPanelView {
UnlockItemsPanel& Build(engine::GameObject& panelCanvas);
}  // namespace UnlockItemsPanelView
