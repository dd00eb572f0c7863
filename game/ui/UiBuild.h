#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace engine {
class GameObject;
class Scene;
class Image;
class Slider;
class Text;
class RectTransform;
class Button;
}  // namespace engine

/// Small makers for interface elements built in code, so scene builders read like a layout.
namespace UiBuild {

/// A screen-filling canvas scaled from 1280x720 so that all of 1280x720 fits any screen, drawn in this order.
engine::GameObject& Canvas(engine::Scene& scene, const std::string& name, int sortingOrder);
/// A child element placed at one point of its parent (anchor and pivot), with a size and an offset.
engine::RectTransform& Element(engine::GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size,
                               glm::vec2 offset = {0.0f, 0.0f});
/// A child element that fills its parent.
engine::RectTransform& Fill(engine::GameObject& parent, const std::string& name);
/// A plain rounded rectangle, or a picture when `sprite` is set.
engine::Image& Picture(engine::GameObject& element, glm::vec4 color, float cornerRadius = 0.0f, const std::string& sprite = "");
/// A child element showing the picture at `sprite` (proportions kept, touches pass through), or
/// nothing but a log line when the file is missing, so no empty frame is left where it would be.
engine::Image* ArtElement(engine::GameObject& parent, const std::string& name, const std::string& sprite, glm::vec2 anchor, glm::vec2 size,
                          glm::vec2 offset = {0.0f, 0.0f});
/// A text in its element's rectangle, centred.
engine::Text& Label(engine::GameObject& element, const std::string& text, float fontSize, glm::vec4 color);
/// A big round white button with an icon, easy for small fingers.
engine::Button& RoundButton(engine::GameObject& parent, const std::string& name, glm::vec2 anchor, float diameter, glm::vec2 offset,
                            const std::string& icon);
/// A rounded progress bar with a fill that follows the value 0..1.
engine::Slider& Bar(engine::GameObject& element, glm::vec4 back, glm::vec4 fill);

}  // namespace UiBuild
