#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/ContactListener2D.h"
#include "engine/render/SpriteRenderer.h"

namespace MiniGames::Games::AlleyBird {

/// The walking enemy: a crab that scuttles along its floor and turns back at the side walls.
class RedEnemy : public engine::Component, public engine::ContactListener2D {
public:
    /// World units a second; its sign is the direction.
    float enemySpeed = 1.6f;
    engine::Ref<engine::SpriteRenderer> renderer;

    void OnTriggerEnter2D(engine::Collider2D& own, engine::Collider2D& other) override;

protected:
    void OnUpdate() override;

private:
    bool collidedWithBlock_ = false;
};

/// The enemy that stands still: a sleeping hedgehog.
class BlueEnemy : public engine::Component {};

/// A coin on a floor: one point when the bird touches it.
class Coin : public engine::Component {};

}  // namespace MiniGames::Games::AlleyBird
