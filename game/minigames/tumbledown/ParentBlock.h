#pragma once
#include "engine/core/Ref.h"
#include "game/foundation/Singleton.h"

namespace engine {
class GameObject;
}

namespace MiniGames::Games::TumbleDown {

/// A ledge of the column with its two places for a rock; now and then one slides from side to side.
class ParentBlock : public Singleton<ParentBlock> {
public:
    static constexpr float SLIDE_LEFT = -2.0f;
    static constexpr float SLIDE_RIGHT = 1.0f;

    /// World units a frame; the sign is the way it goes.
    float speed = 0.01f;
    bool allowedMoving = false;
    /// The two groups, each with its rock as the first child.
    engine::Ref<engine::GameObject> firstGroup;
    engine::Ref<engine::GameObject> secondGroup;

    ParentBlock() { Initialize(this); }

    /// The rock of one group, or nullptr.
    engine::GameObject* Obstacle(int group) const;

protected:
    void OnUpdate() override;
};

}  // namespace MiniGames::Games::TumbleDown
