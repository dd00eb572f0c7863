#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/ui/RectTransform.h"

namespace MiniGames::Games::StopTheLock {

class Player;

/// The dot to stop the needle on. Its object is a pivot at the lock's centre; the dot itself
/// is a child out on the circle, so the pivot's angle places it.
class DotPosition : public engine::Component {
public:
    /// The nearest and farthest a new dot is placed from the needle, degrees.
    static constexpr float NEAREST = 30.0f;
    static constexpr float FARTHEST = 90.0f;
    /// Seconds a new dot takes to grow to its size.
    static constexpr float GROW_SECONDS = 0.2f;

    engine::Ref<engine::RectTransform> dotRectTransform;
    engine::Ref<Player> player;

    /// A new dot 30 to 90 degrees to either side of the needle, growing in.
    void DoPosition();
    /// The dot's centre in the lock face's space.
    glm::vec2 GetPosition() const;
    /// Its width, canvas units.
    float GetDotSize() const;
    /// The pivot's angle, degrees counter-clockwise from straight up.
    float GetRotation() const { return angle_; }
    void SetRotation(float degrees);
    /// On the left half of the lock.
    bool isLeftOfScreen() const;
    engine::RectTransform* GetDotTransform() const { return dotRectTransform.Get(); }
    /// Scaled to nothing, after a hit.
    void Hide();

private:
    engine::Routine Grow();
    void DotScale(float scale);

    float angle_ = 0.0f;
    engine::RoutineHandle growing_;
};

}  // namespace MiniGames::Games::StopTheLock
