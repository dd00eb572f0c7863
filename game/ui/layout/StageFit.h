#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

/// Keeps the whole stage (the scene's picture, 12.8 x 7.2 world units around the camera) in
/// view on any window: a wide window shows it edge to edge in height, a narrower one (4:3, a
/// phone held upright) in width, with the room to spare above and below. What a child must
/// reach is on the stage, so it stays on screen at every shape.
class StageFit : public engine::Component {
public:
    static constexpr glm::vec2 STAGE{12.8f, 7.2f};

    engine::Ref<engine::Camera> camera;
    glm::vec2 stage = STAGE;

    /// Half the visible height (world units) that shows all of `stage` on a screen of this size.
    static float OrthographicSizeFor(glm::vec2 screenPixels, glm::vec2 stage);

protected:
    void OnCreate() override;
    // Before drawing: a window resized by the player is fitted the same frame.
    void OnLateUpdate() override;

private:
    void Fit();
};
