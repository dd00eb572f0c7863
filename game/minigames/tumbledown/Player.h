#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/physics2d/ContactListener2D.h"
#include "game/foundation/Singleton.h"

namespace engine {
class AudioClip;
class AudioSource;
class Collider2D;
class Rigidbody2D;
class Text;
}  // namespace engine

namespace MiniGames::Games::TumbleDown {

/// The ball: pushed sideways by the tilt (the arrow keys on a desktop), it drops from ledge to
/// ledge, picks up the coins, and comes back on one side when it leaves by the other. The
/// thorns at the top of the view end the game, once: after that it neither steers nor scores.
class Player : public Singleton<Player>, public engine::ContactListener2D {
public:
    static constexpr int SCOREINCREMENTALVAL = 1;
    static constexpr const char* SMOOTH_TAG = "smooth";
    static constexpr const char* DEATH_TAG = "death";
    static constexpr const char* COIN_TAG = "coin";

    engine::Ref<engine::Rigidbody2D> rBody;
    engine::Ref<engine::Collider2D> collider;
    /// The world x of the view's left and right edges.
    float leftConstraint = -6.4f;
    float rightConstraint = 6.4f;
    /// Push a frame at a full tilt (mass x world units per second).
    float speedX = 0.06f;
    /// The fastest it rolls sideways (world units per second), so a held key stays steerable.
    float maxSideSpeed = 5.0f;
    engine::Ref<engine::Text> _scoreText;
    engine::Ref<engine::AudioSource> _source;
    std::shared_ptr<engine::AudioClip> _coin;
    std::shared_ptr<engine::AudioClip> _land;

    Player() { Initialize(this); }

    int Score() const { return _score; }
    void Score(int value);
    bool IsOver() const { return over_; }

    void OnTriggerEnter2D(engine::Collider2D& own, engine::Collider2D& other) override;
    void OnCollisionEnter2D(engine::Collider2D& own, engine::Collider2D& other) override;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    void Land();
    void End();
    void Play(const std::shared_ptr<engine::AudioClip>& clip);

    int _score = 0;
    bool over_ = false;
};

}  // namespace MiniGames::Games::TumbleDown
