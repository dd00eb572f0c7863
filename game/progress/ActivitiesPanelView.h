#pragma once

namespace engine {
class GameObject;
}
class ActivitiesManagerPanel;
class ActivityTree;

/// Builds the activities panel on the panel layer: every progress value of the tree under it
/// (the energy, the activities, the categories), one page per group with a tile per activity
/// (its picture, its word under it, its bar; a tap opens it), the snapping pager with its
/// arrows and a tab per group, closed; and before it the home scene's group menu, whose
/// buttons open it on a group's page. Tabs and menu buttons lead with the group's picture.
namespace ActivitiesPanelView {
ActivitiesManagerPanel& Build(engine::GameObject& panelCanvas, const ActivityTree& tree);
}  // namespace ActivitiesPanelView
