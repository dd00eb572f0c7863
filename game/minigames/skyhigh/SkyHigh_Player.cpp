/*
 * Steers the host sideways each frame, counts coins and clouds as their triggers fire, and ends
 * the run when the hits reach maxHits. Play changes the counters only through Score(int) and
 * Hits(int), which keep the texts in step, and each new score goes to MiniGameScore at once. End
 * raises over_, which OnUpdate and OnTriggerEnter2D test first, so a run ends at most once.
 */
#include "game/minigames/skyhigh/SkyHigh_Player.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/minigames/common/TiltSteering.h"
#include "engine/ui/Text.h"
#include "game/minigames/common/MiniGameScore.h"
#include "game/minigames/common/MiniGamesManager.h"
#include "game/minigames/skyhigh/MovingObject.h"

namespace MiniGames::Games::SkyHigh {

namespace {
constexpr float CHUTE_BREATH = 0.8f;
constexpr float SWAY_DEGREES = 10.0f;
constexpr float SWAY_SECONDS = 0.5f;

void PlayOn(const engine::Ref<engine::AudioSource>& source, const std::shared_ptr<engine::AudioClip>& clip) {
    engine::AudioSource* s = source.Get();
    if (!s || !clip) return;
    s->Clip(clip);
    s->Play();
    s->GetRuntime().GetTrace().Write("sound_played", {{"clip", clip->Name()}, {"player", "SkyHigh"}});
}
}  // namespace

void SkyHigh_Player::OnCreate() {
    // Starts from the collected score and not from 0, because Score reports its value back and a 0
    // would be reported in its place.
    Score(MiniGameScore::Collected());
    Hits(0);
    if (engine::GameObject* canopy = chute.Get())
        engine::Tween::Scale(canopy->transform, {1.0f, CHUTE_BREATH, 1.0f}, SWAY_SECONDS).SetLoops(-1, engine::LoopType::Yoyo);
    if (engine::GameObject* boy = player.Get())
        engine::Tween::LocalRotate(boy->transform, {0.0f, 0.0f, SWAY_DEGREES}, SWAY_SECONDS).SetLoops(-1, engine::LoopType::Yoyo);
}

void SkyHigh_Player::Score(int value) {
    _score = value;
    if (engine::Text* text = _scoreText.Get()) text->SetText(std::to_string(value));
    MiniGameScore::Report(value);
}

void SkyHigh_Player::Hits(int value) {
    _hits = value;
    if (engine::Text* text = _hitsText.Get()) text->SetText(std::to_string(value) + "/" + std::to_string(maxHits));
}

// With a circle of radius 0.5 on a host scaled by 2 this gives 1. Another kind of collider, or
// none, counts as 0.5.
float SkyHigh_Player::HalfWidth() const {
    const auto* circle = dynamic_cast<const engine::CircleCollider2D*>(collider.Get());
    return circle ? circle->radius * HostTransform().LocalScale().x : 0.5f;
}

float SkyHigh_Player::LeftMargin() const {
    const engine::Camera* view = engine::Camera::Main();
    return (view ? view->ViewportToWorldPoint({0.0f, 0.0f, 0.0f}).x : -6.4f) + HalfWidth();
}

float SkyHigh_Player::RightMargin() const {
    const engine::Camera* view = engine::Camera::Main();
    return (view ? view->ViewportToWorldPoint({1.0f, 0.0f, 0.0f}).x : 6.4f) - HalfWidth();
}

void SkyHigh_Player::OnUpdate() {
    if (over_) return;
    const engine::InputSystem* input = engine::InputSystem::Find();
    if (!input) return;
    glm::vec3 at = HostTransform().Position();
    // The step is per update, with no frame time in it. With margins of -5.9 and 5.9, a step of
    // 0.12 from 5.85 stops at 5.9. The view must be at least as wide as the boy, since std::clamp
    // needs its lower bound no greater than its upper.
    at.x = std::clamp(at.x + TiltSteering::Horizontal(at.x) * speed, LeftMargin(), RightMargin());
    HostTransform().Position(at);
}

void SkyHigh_Player::OnTriggerEnter2D(engine::Collider2D& own, engine::Collider2D& other) {
    (void)own;
    // Touches that come in the same step as the last cloud, after it, count for nothing.
    if (over_) return;
    MovingObject* thing = other.Host().GetComponent<MovingObject>();
    // A thing already being destroyed can still touch him, and must not count again.
    if (!thing || other.Host().IsBeingDestroyed()) return;
    if (thing->IsCoin()) {
        Score(_score + SCOREINCREMENTALVAL);
        PlayOn(_sourceCoin, _coin);
    } else {
        Hits(_hits + 1);
        PlayOn(_sourceCloud, _cloud);
        if (_hits >= maxHits) End();
    }
    thing->OnColliding();
}

void SkyHigh_Player::End() {
    // Set before the game over is announced, so whatever that call sets off already finds the run
    // over.
    over_ = true;
    MiniGameScore::Report(_score);
    if (MiniGamesManager* frame = MiniGamesManager::Instance()) frame->OnGameOver(_score);
    if (engine::Collider2D* c = collider.Get()) c->Enabled(false);
    speed = 0.0f;
}

void SkyHigh_Player::OnDestroy() { MiniGameScore::Report(_score); }

}  // namespace MiniGames::Games::SkyHigh
