#pragma once
#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/ui/RectTransform.h"

namespace MiniGames::Games::StopTheLock {

class GameManager;
class DotPosition;

/// The needle: turns about the lock's centre at one speed whatever the level, and takes the
/// child's taps (a press, space or enter). The first tap of a level only starts it.
class Player : public engine::Component {
public:
    /// Not used by the game.
    float speedStart = 5.0f;
    /// The next tap only starts the needle.
    bool firstMove = true;
    /// Seconds for one full turn.
    float time = 2.7f;
    /// +1 turns counter-clockwise (the angle grows), -1 clockwise.
    int direction = 1;
    /// The marker near the needle's tip: what is tested against the dot.
    engine::Ref<engine::RectTransform> playerTransform;
    /// The hint to tap, hidden by the first tap.
    engine::Ref<engine::GameObject> tapToStart;
    engine::Ref<GameManager> manager;
    engine::Ref<DotPosition> dot;

    engine::RectTransform* GetTransform() const { return playerTransform.Get(); }
    /// Degrees, counter-clockwise from straight up.
    float GetRotation() const { return angle_; }
    void SetRotation(float degrees);
    /// The tip marker in the lock face's space.
    glm::vec2 TipPosition() const;
    /// Within the dot's width of the dot.
    bool IsOnDot() const;
    /// Reverses the needle and turns it on, or stops it when the level needs no more hits.
    void StartTheMove();
    /// The child's tap, wherever it came from.
    void OnTap();
    void StopTurning();

protected:
    void OnUpdate() override;

private:
    bool TappedThisFrame() const;
    engine::Routine Turn();

    float angle_ = 0.0f;
    engine::RoutineHandle turning_;
};

}  // namespace MiniGames::Games::StopTheLock
