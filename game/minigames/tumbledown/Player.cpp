/*
 * Steers the ball and turns its contacts into score, sounds, new ledges or the end of the game.
 * Each frame the tilt pushes the body, and later in the frame the wrap at the view's edges may
 * move it across. Contacts arrive separately and reach SmoothFollow, Spawner or MiniGamesManager;
 * once over_ is set, they and the steering are ignored. Every change of _score goes through
 * Score(int), which keeps the text and MiniGameScore in step.
 */
#include "game/minigames/tumbledown/Player.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/minigames/common/MiniGameScore.h"
#include "game/minigames/common/MiniGamesManager.h"
#include "game/minigames/common/TiltSteering.h"
#include "game/minigames/tumbledown/Block.h"
#include "game/minigames/tumbledown/SmoothFollow.h"
#include "game/minigames/tumbledown/Spawner.h"

namespace MiniGames::Games::TumbleDown {

// Goes on from what MiniGameScore already holds instead of starting at zero.
void Player::OnStart() { Score(MiniGameScore::Collected()); }

void Player::Score(int value) {
    _score = value;
    if (engine::Text* text = _scoreText.Get()) text->SetText(std::to_string(value));
    MiniGameScore::Report(value);
}

void Player::OnUpdate() {
    engine::Rigidbody2D* body = rBody.Get();
    const engine::InputSystem* input = engine::InputSystem::Find();
    if (over_ || !body || !input) return;
    // The push is per frame: from rest and without drag, a body of mass 1 at full tilt needs 84
    // frames of 0.06 to pass 5, where the clamp takes hold. Only x is limited, so the fall keeps
    // its speed.
    body->AddImpulse({TiltSteering::Horizontal(HostTransform().Position().x) * speedX, 0.0f});
    glm::vec2 v = body->Velocity();
    if (std::abs(v.x) > maxSideSpeed) body->Velocity({std::clamp(v.x, -maxSideSpeed, maxSideSpeed), v.y});
}

void Player::OnLateUpdate() {
    if (const engine::Camera* view = engine::Camera::Main()) {
        leftConstraint = view->ViewportToWorldPoint({0.0f, 0.0f, 0.0f}).x;
        rightConstraint = view->ViewportToWorldPoint({1.0f, 0.0f, 0.0f}).x;
    }
    glm::vec3 at = HostTransform().Position();
    // With edges at -6.4 and 6.4, a ball at 6.5 goes to -6.4. The comparisons are strict, so
    // standing exactly on an edge does not send it back.
    if (at.x < leftConstraint) at.x = rightConstraint;
    else if (at.x > rightConstraint) at.x = leftConstraint;
    else return;
    HostTransform().Position(at);
}

void Player::OnTriggerEnter2D(engine::Collider2D& own, engine::Collider2D& other) {
    (void)own;
    if (over_) return;
    engine::GameObject& thing = other.Host();
    if (thing.Tag() == SMOOTH_TAG) {
        if (SmoothFollow* view = SmoothFollow::Instance()) view->allowed = true;
    } else if (thing.Tag() == DEATH_TAG) {
        End();
    } else if (thing.Tag() == COIN_TAG && thing.ActiveSelf()) {
        // Switching the coin off keeps a second contact from counting it and frees it for one of
        // Spawner's next ledges.
        Score(_score + SCOREINCREMENTALVAL);
        Play(_coin);
        thing.SetActive(false);
    }
}

void Player::OnCollisionEnter2D(engine::Collider2D& own, engine::Collider2D& other) {
    (void)own;
    if (!over_ && other.Host().GetComponent<Block>()) Land();
}

void Player::Land() {
    // Reclaiming comes before Spawn, which places only inactive ledges: those freed by this
    // landing go straight to the bottom of the column, and the freed coins can be used on them.
    if (Spawner* column = Spawner::Instance()) {
        column->ReuseUnusedObjects(column->objectPool);
        column->ReuseUnusedObjects(column->coinPool);
        column->Spawn();
    }
    if (engine::Rigidbody2D* body = rBody.Get()) body->Velocity({0.0f, 0.0f});
    Play(_land);
}

void Player::End() {
    over_ = true;
    MiniGameScore::Report(_score);
    if (MiniGamesManager* frame = MiniGamesManager::Instance()) frame->OnGameOver(_score);
    // Held where the thorns caught it, behind the dialog.
    if (engine::Collider2D* c = collider.Get()) c->Enabled(false);
    if (engine::Rigidbody2D* body = rBody.Get()) body->Enabled(false);
    speedX = 0.0f;
}

void Player::Play(const std::shared_ptr<engine::AudioClip>& clip) {
    engine::AudioSource* source = _source.Get();
    if (!source || !clip) return;
    source->Stop();
    source->Clip(clip);
    source->Play();
    GetRuntime().GetTrace().Write("sound_played", {{"clip", clip->Name()}, {"player", "TumbleDown"}});
}

void Player::OnDestroy() { MiniGameScore::Report(_score); }

}  // namespace MiniGames::Games::TumbleDown
