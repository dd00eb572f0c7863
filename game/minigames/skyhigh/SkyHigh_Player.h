#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/ContactListener2D.h"
#include "game/foundation/Singleton.h"

namespace engine {
class AudioClip;
class AudioSource;
class Collider2D;
class Text;
}  // namespace engine

namespace MiniGames::Games::SkyHigh {

/// The boy under his parachute, steered left and right by the tilt (the arrow keys on a
/// desktop): a coin he touches adds a point, a cloud a hit, and the fifth hit ends the game.
/// The end comes once: from then on nothing he touches counts and he no longer steers.
class SkyHigh_Player : public Singleton<SkyHigh_Player>, public engine::ContactListener2D {
public:
    static constexpr int SCOREINCREMENTALVAL = 1;

    /// World units a frame at a full tilt.
    float speed = 0.12f;
    /// World units a frame the clouds and coins rise.
    float enemySpeed = 0.045f;
    int maxHits = 5;
    engine::Ref<engine::Text> _scoreText;
    engine::Ref<engine::Text> _hitsText;
    /// The canopy (it breathes) and the boy's picture (he sways).
    engine::Ref<engine::GameObject> chute;
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::Collider2D> collider;
    engine::Ref<engine::AudioSource> _sourceCloud;
    engine::Ref<engine::AudioSource> _sourceCoin;
    std::shared_ptr<engine::AudioClip> _cloud;
    std::shared_ptr<engine::AudioClip> _coin;

    SkyHigh_Player() { Initialize(this); }

    int Score() const { return _score; }
    /// Shows the score and leaves it in the collector.
    void Score(int value);
    int Hits() const { return _hits; }
    /// Shows "hits/maxHits".
    void Hits(int value);
    bool IsOver() const { return over_; }
    /// The steering range of his centre: half his size inside each edge of the view.
    float LeftMargin() const;
    float RightMargin() const;

    void OnTriggerEnter2D(engine::Collider2D& own, engine::Collider2D& other) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    float HalfWidth() const;
    void End();

    int _score = 0;
    int _hits = 0;
    bool over_ = false;
};

}  // namespace MiniGames::Games::SkyHigh
