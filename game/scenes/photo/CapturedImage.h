#pragma once
#include <glm/vec2.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

class Polaroid;

/// The photo inside its frame: shown 600 units on its short side, pinched (two fingers or the
/// mouse wheel) between half and three times that, and dragged (fingers or the held mouse) up to
/// a quarter of its size from the frame's centre.
class CapturedImage : public engine::Component {
public:
    static constexpr float minSize = 600.0f;
    static constexpr float movementPerDistance = 100.0f;
    static constexpr float MIN_SCALE = 0.5f;
    static constexpr float MAX_SCALE = 3.0f;
    /// Of the size, how far the photo may move from the centre each way.
    static constexpr float MAX_MOVE = 0.25f;

    engine::Ref<engine::Image> rawImage;
    /// 2: the photo grows as the fingers spread.
    float scaleSensivity = 2.0f;
    /// 10: at its first size the photo follows the finger.
    float moveSensivity = 10.0f;
    float ratio = 1.0f;
    float maxMoveForSize = movementPerDistance;
    glm::vec2 initialSize{minSize, minSize};

    /// Shows the picture at its first size, in the middle of the frame.
    void ResizeAndApply(std::shared_ptr<engine::Texture> texture);
    /// Shows a new live picture of the same size without moving or resizing the photo.
    void ReplacePicture(std::shared_ptr<engine::Texture> texture);
    /// Moves the photo into the frame's window, at its centre.
    void ChangePolaroid(Polaroid& polaroid);

    /// One frame of pinching by `scale` (the fingers' spread now over a frame ago).
    void Pinch(float scale);
    /// One frame of dragging by `movement` (frame units at the first size).
    void Drag(glm::vec2 movement);

    glm::vec2 Size() const;
    glm::vec2 Position() const;
    bool HasPicture() const { return rawImage && rawImage->texture; }

protected:
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    /// This frame's finger or mouse movement in the window's units; zero unless the drag began in it.
    glm::vec2 PointerMovement();

    bool dragging_ = false;
    glm::vec2 lastPointer_{0.0f};
};
