#pragma once
#include <glm/vec4.hpp>
#include <string>

namespace engine {
class Scene;
class Camera;
}  // namespace engine

/// Every scene's world starts with a main camera and a full-screen picture behind everything.
namespace SceneBackdrop {

/// The camera keeps the whole stage in view at every window shape.
engine::Camera& MainCamera(engine::Scene& scene, glm::vec4 background);
/// Plain colours that carry the picture's top and bottom edges on past the stage, for windows
/// taller than 16:9; a clear colour leaves the camera's background there.
struct Bands {
    glm::vec4 top{0.0f};
    glm::vec4 bottom{0.0f};
};
inline constexpr const char* BAND = "art/rooms/band.svg";

/// The picture fills the stage (12.8 x 7.2 world units) at the back, with its bands.
void Picture(engine::Scene& scene, const std::string& sprite, const Bands& bands = {});
/// A band of `color` from `edge` (world y) outward, up or down, at this sorting order.
void Band(engine::Scene& scene, const std::string& name, float edge, bool up, glm::vec4 color, int sortingOrder);

}  // namespace SceneBackdrop
