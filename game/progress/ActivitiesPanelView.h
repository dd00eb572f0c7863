#pragma once

namespace engine {
class GameObject;
}
class ActivitiesManagerPanel;
class ActivityTree;

/// Builds the activities panel on the panel layer: every progress value of the tree under it
/// (the energy, the activities, the categories), one page per group with a bar and an open
/// button per activity, the snapping pager with its arrows and a tab per group, closed; and
/// before it the home scene's group menu, whose buttons open it on a group's page.
namespace ActivitiesPanelView {
ActivitiesManagerPanel& Build(engine::GameObject& panelCanvas, const ActivityTree& tree);
}  // namespace ActivitiesPanelView
