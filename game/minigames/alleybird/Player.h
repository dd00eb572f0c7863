#pragma once
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics2d/ContactListener2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/foundation/Singleton.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace MiniGames::Games::AlleyBird {

class ClimbView;

/// The bird of Alley Bird. It walks on its own and turns back at the side walls; a tap (or
/// space, or the up arrow) makes it jump, twice at most before it lands on a floor again. A
/// coin adds one; an enemy ends the game: the bird is dizzy, stops walking, no tap lifts it,
/// it tumbles down through the floors, and a second later the frame shows the game over. It
/// dies once: nothing it touches while it tumbles scores or ends the game again.
class Player : public Singleton<Player>, public engine::ContactListener2D {
public:
    static constexpr int SCOREINCREMENTALVAL = 1;
    /// Seconds from the hit to the game-over dialog.
    static constexpr float DEATH_SECONDS = 1.0f;
    /// Jumps allowed before the bird lands again.
    static constexpr int MAX_JUMPS = 2;
    /// Below this (world units a second) the bird counts as standing on a floor it touches.
    static constexpr float LANDING_SPEED = 0.01f;

    /// Upward speed a jump gives, world units a second.
    float forceAmount = 13.5f;
    /// Walking speed, world units a second; its sign is the direction.
    float playerSpeed = 3.2f;
    /// Downward speed added every physics step on top of the world's gravity: a quick fall
    /// after a slow rise, as a bird hops.
    float extraPull = 0.2f;
    /// The little hop of the dizzy bird before it tumbles, world units a second.
    float deathHop = 6.0f;
    /// Half the height of its contact box: its feet are this far below its centre.
    float halfHeight = 0.35f;
    std::string walkSprite, flySprite, deadSprite;
    engine::Ref<engine::SpriteRenderer> renderer;
    engine::Ref<engine::Rigidbody2D> body;
    engine::Ref<ClimbView> view;
    engine::Ref<engine::Text> _scoreText;
    engine::Ref<engine::AudioSource> _sourceJump, _sourceCoin, _sourceDeath;
    std::shared_ptr<engine::AudioClip> _jump, _coin, _death;

    Player() { Initialize(this); }

    int Score() const { return _score; }
    /// Shows it and leaves it in the mini games' collector.
    void Score(int value);
    void IncreaseScore();
    /// Runs once.
    void GameOver();
    bool IsDead() const { return dead_; }
    /// Up, when a jump is left.
    void Jump();
    bool IsFlying() const { return flying_; }
    int DoubleJumpNumber() const { return doubleJumpNumber_; }
    /// World height of its feet.
    float Feet() const;
    /// The floor it stood on last, none before its first landing.
    engine::GameObject* LastFloor() const { return lastFloor_.Get(); }

    void OnCollisionEnter2D(engine::Collider2D& own, engine::Collider2D& other) override;
    void OnTriggerEnter2D(engine::Collider2D& own, engine::Collider2D& other) override;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

private:
    bool TappedThisFrame() const;
    void Land(engine::GameObject& floor);
    void Show();
    void Play(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip);
    engine::Routine AfterDeath();

    int _score = 0;
    bool dead_ = false;
    bool flying_ = false;
    bool collidedWithBlock_ = false;
    int doubleJumpNumber_ = 0;
    engine::Ref<engine::GameObject> lastFloor_;
};

}  // namespace MiniGames::Games::AlleyBird
