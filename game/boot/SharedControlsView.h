#pragma once

namespace engine {
class GameObject;
}

/// The look of the shared controls around every scene: the sound toggle and the information
/// button in the room, the home button in activities, the level star, the activity heart, the
/// helper hand, and the information panel with its three links.
namespace SharedControlsView {
void Build(engine::GameObject& uiCanvas, engine::GameObject& panelCanvas);
}  // namespace SharedControlsView
