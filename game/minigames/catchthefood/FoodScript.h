#pragma once
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/ContactListener2D.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace MiniGames::Games::CatchTheFood {

/// One piece of food of the pool: parked out of sight until it is dropped, then falling
/// straight down. Caught by the basket it scores; below the bottom it is a miss. Half way down
/// it lets a further piece start, so the next one is on its way before this one lands.
class FoodScript : public engine::Component, public engine::ContactListener2D {
public:
    /// Where a piece waits out of sight.
    static constexpr glm::vec3 PARKED{-999.0f, 999.0f, 0.0f};

    bool spawned = false;
    float foodSpeed = 0.0f;
    bool midCheck = false;
    /// Below this height a falling piece is missed.
    float missY = -4.6f;
    engine::Ref<engine::SpriteRenderer> renderer;
    engine::Ref<engine::AudioSource> _sourceCatch, _sourceDrop, _sourceMiss;
    std::shared_ptr<engine::AudioClip> _foodCatch, _foodDrop, _foodMiss;

    void GameStart();
    void GameOver();
    /// Dropped from `position` at `speed` (world units a second), showing `sprite`.
    void Activate(float speed, glm::vec3 position, const std::string& sprite);
    /// Parked, free to drop again; the drop routines are asked for another piece.
    void Deactivate();

    void OnTriggerEnter2D(engine::Collider2D& own, engine::Collider2D& other) override;

protected:
    void OnUpdate() override;

private:
    void Park();
    void Play(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip);
};

}  // namespace MiniGames::Games::CatchTheFood
