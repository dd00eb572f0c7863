#pragma once

namespace engine {
class Scene;
}

/// The objects that live for the whole run: the scene manager with its loading panel, the two
/// shared interface layers, the dialog creator, the panel stack, the sound players, the
/// statistics saver, the first-session component with the coin gifts, the rating request and
/// the mini-game coin claim. Made once, before "Start" first loads.
namespace SharedLayer {
void Build(engine::Scene& scene);
}  // namespace SharedLayer
