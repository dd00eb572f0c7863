#pragma once

namespace engine {
class SceneManager;
}

/// The wardrobe: the child dresses Bimbly from the shop's shirts and hats, and he sprays a
/// little perfume. What he is dressed in he keeps on in every scene.
namespace DressingScene {
constexpr const char* NAME = "Dressing";
void Register(engine::SceneManager& scenes);
}  // namespace DressingScene
