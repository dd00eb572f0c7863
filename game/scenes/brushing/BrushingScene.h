#pragma once

namespace engine {
class SceneManager;
}

/// "Brushing": Bimbly at the bathroom sink, with a brush, a paste and a mouthwash of the shop.
namespace BrushingScene {
constexpr const char* NAME = "Brushing";
void Register(engine::SceneManager& scenes);
}  // namespace BrushingScene
