#pragma once

namespace engine {
class SceneManager;
}

/// "AlleyBird": a bird climbs an alley floor by floor, jumping past hedgehogs and crabs for coins.
namespace AlleyBirdScene {
constexpr const char* NAME = "AlleyBird";
void Register(engine::SceneManager& scenes);
}  // namespace AlleyBirdScene
