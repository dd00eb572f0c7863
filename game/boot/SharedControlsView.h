#pragma once

namespace engine {
class GameObject;
class Image;
}  // namespace engine

/// The look of the shared controls around every scene: the sound toggle, the information and
/// the more-apps buttons in the room, the home button in activities, the level star, the activity heart, the
/// helper hand, and the information panel with its three links.
namespace SharedControlsView {
void Build(engine::GameObject& uiCanvas, engine::GameObject& panelCanvas);
/// The picture on the room's more-apps button, or nullptr before Build.
engine::Image* MoreAppsIcon(engine::GameObject& uiCanvas);
}  // namespace SharedControlsView
