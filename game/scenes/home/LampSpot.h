#pragma once

namespace engine {
class Scene;
}
class AladdinLamp;

/// The magic lamp on the window sill: out of sight until a video can be played for coins.
namespace LampSpot {
AladdinLamp& Build(engine::Scene& scene);
}
