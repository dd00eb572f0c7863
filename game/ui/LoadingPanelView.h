#pragma once

namespace engine {
class Animator;
class GameObject;
class Slider;
}  // namespace engine

/// The look of the loading panel: a sky-blue screen with twinkling stars, the word "Loading"
/// and a fat rounded bar with a star riding its end. The panel opens and closes through the
/// animator's bool "Open" (starts closed).
class LoadingPanelView {
public:
    struct Parts {
        engine::Slider* slider = nullptr;
        engine::Animator* animator = nullptr;
    };

    /// Builds the look on `panelRoot` (stretched over its parent, which should be a canvas or
    /// lie under one) and returns the bar and the animation controller.
    static Parts Build(engine::GameObject& panelRoot);
};
