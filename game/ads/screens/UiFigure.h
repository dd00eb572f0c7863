#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Scene;
}  // namespace engine

/// The boy drawn on an interface layer, so he can stand in front of every other panel: his
/// figure layout (assets/figures/boy.json) made of interface pictures, with his animator.
/// The layer's units are the world's (see StageCanvas), so his own clips move him as they do
/// in the room. Each part's picture is its first child among the parts it holds, ordered by
/// depth, because an interface draws in hierarchy order; the open mouth stays hidden.
namespace UiFigure {

struct Parts {
    engine::Ref<engine::GameObject> root;  // "Bimbly": holds the animator
    engine::Ref<engine::Animator> animator;
};

/// Builds under `parent` (an element of a stage canvas) with his feet at its centre.
Parts Build(engine::GameObject& parent, const std::string& figure = "figures/boy.json",
            const std::string& controller = "anim/boy.json");

/// A root canvas whose units are world units: 16 x 9 of them fill a 16:9 screen, so pictures
/// are rasterised at their drawn size. Drawn in this order.
engine::GameObject& StageCanvas(engine::Scene& scene, const std::string& name, int sortingOrder);

}  // namespace UiFigure
