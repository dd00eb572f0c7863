#pragma once
#include <glm/vec4.hpp>
#include <string>

namespace engine {
class Scene;
class Camera;
}  // namespace engine

/// Every scene's world starts with a main camera and a full-screen picture behind everything.
namespace SceneBackdrop {

engine::Camera& MainCamera(engine::Scene& scene, glm::vec4 background);
/// The picture fills the 1280x720 view (12.8 x 7.2 world units) at the back.
void Picture(engine::Scene& scene, const std::string& sprite);

}  // namespace SceneBackdrop
