#pragma once

namespace engine {
class GameObject;
}

class VirutalIAPPanel;
class VirtualItemShowcase;

/// The look of the item panels: a column of big slot buttons down the left edge and the
/// showcase card at the bottom middle (big arrows, the item's picture and name, a lock with
/// its level, the price beside a coin). Both are built closed, on an interface layer that
/// any activity scene can use.
namespace ShowcaseView {

/// Slots in the bar: more than any scene has collections.
constexpr int SLOTS = 4;

VirutalIAPPanel& BuildSlotBar(engine::GameObject& canvas);
VirtualItemShowcase& BuildShowcase(engine::GameObject& canvas);

}  // namespace ShowcaseView
