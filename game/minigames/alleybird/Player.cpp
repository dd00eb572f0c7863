/*
 * Drives the bird from input to game over. Frame updates read taps and choose the picture, while
 * physics steps set the walking velocity. Contacts feed back into both: a side wall leaves a flag
 * for the next physics step, and a landing gives the jumps back and reports the floor's height to
 * the view. Once dead_ is set, taps, coins and enemies are ignored, and a routine hands the final
 * score to the frame after a delay.
 */
#include "game/minigames/alleybird/Player.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/physics2d/Collider2D.h"
#include "game/minigames/alleybird/ClimbView.h"
#include "game/minigames/alleybird/RedEnemy.h"
#include "game/minigames/common/MiniGameScore.h"
#include "game/minigames/common/MiniGamesManager.h"

namespace MiniGames::Games::AlleyBird {

namespace {
/// Presses above this share of the screen's height are not jumps (the house button, the score).
constexpr float BIRD_TOP_STRIP = 0.85f;
/// The waddle of a walking bird: degrees each way and seconds a step. A dizzy bird turns by
/// a step as often. Steps, not a sweep: each angle's picture is drawn once and kept.
constexpr float WADDLE_DEGREES = 7.0f;
constexpr float TURN_STEP_SECONDS = 0.12f;
// Eight of these make a whole turn, so a tumbling bird needs just eight angles.
constexpr float DIZZY_STEP_DEGREES = -45.0f;
}  // namespace

void Player::OnStart() {
    if (engine::AudioSource* s = _sourceJump.Get()) s->Clip(_jump);
    if (engine::AudioSource* s = _sourceCoin.Get()) s->Clip(_coin);
    if (engine::AudioSource* s = _sourceDeath.Get()) s->Clip(_death);
    // Starts from the collector's value rather than from zero, and shows it at once.
    Score(MiniGameScore::Collected());
}

void Player::Score(int value) {
    _score = value;
    if (engine::Text* text = _scoreText.Get()) text->SetText(std::to_string(value));
    MiniGameScore::Report(value);
}

void Player::IncreaseScore() {
    if (dead_) return;
    Score(_score + SCOREINCREMENTALVAL);
    Play(_sourceCoin.Get(), _coin);
}

float Player::Feet() const { return HostTransform().Position().y - halfHeight; }

void Player::OnUpdate() {
    if (!dead_ && TappedThisFrame()) Jump();
    Show();
}

bool Player::TappedThisFrame() const {
    const engine::InputSystem* input = engine::InputSystem::Find();
    if (!input) return false;
    if (input->KeyPressed(engine::Key::Space) || input->KeyPressed(engine::Key::Up)) return true;
    if (!input->PointerPressed()) return false;
    const glm::vec2 at = input->PointerPosition();
    // On a screen 1000 pixels high, a press above 850 is no jump, nor is one that lands on a piece
    // of UI.
    return at.y <= BIRD_TOP_STRIP * static_cast<float>(GetRuntime().ScreenSize().y) && !input->IsPointerOverUi(at);
}

void Player::Jump() {
    engine::Rigidbody2D* b = body.Get();
    // The count is 0 on a floor and 1 after the first jump, so a second jump passes and a third is
    // refused until Land resets it.
    if (dead_ || !b || doubleJumpNumber_ >= MAX_JUMPS) return;
    flying_ = true;
    // The upward speed is replaced, not added to, so a second jump is as strong whether the bird
    // is rising or falling.
    b->Velocity({b->Velocity().x, forceAmount});
    ++doubleJumpNumber_;
    Play(_sourceJump.Get(), _jump);
}

void Player::OnFixedUpdate() {
    // The turn waits for the physics step, so touching several wall shapes in between still turns
    // the bird once instead of back again.
    if (collidedWithBlock_) {
        playerSpeed = -playerSpeed;
        if (engine::SpriteRenderer* r = renderer.Get()) r->flipX = playerSpeed < 0.0f;
    }
    collidedWithBlock_ = false;
    // The sideways speed is written anew each step, so nothing a contact did to it lasts. The
    // vertical speed is kept, less the extra pull.
    if (engine::Rigidbody2D* b = body.Get()) b->Velocity({playerSpeed, b->Velocity().y - extraPull});
}

// A floor counts as a landing only when the bird is not moving up; otherwise brushing a ledge on
// the way up would give the jumps back.
void Player::OnCollisionEnter2D(engine::Collider2D&, engine::Collider2D& other) {
    engine::GameObject& thing = other.Host();
    if (thing.Tag() == "sideblock") collidedWithBlock_ = true;
    else if (thing.Tag() == "baseblock" && body && body->Velocity().y < LANDING_SPEED) Land(thing);
}

void Player::Land(engine::GameObject& floor) {
    flying_ = false;
    doubleJumpNumber_ = 0;
    // Jumps are restored on any landing, but the view is told only when the floor differs from the
    // last one.
    if (dead_ || lastFloor_.Get() == &floor) return;
    lastFloor_ = &floor;
    if (ClimbView* v = view.Get()) v->Rise(floor.transform.Position().y);
}

void Player::OnTriggerEnter2D(engine::Collider2D&, engine::Collider2D& other) {
    engine::GameObject& thing = other.Host();
    if (dead_) return;
    if (thing.GetComponent<Coin>()) {
        IncreaseScore();
        // Switching the coin off keeps it from scoring twice; the floor may switch it on again
        // when it is refilled.
        thing.SetActive(false);
    } else if (thing.GetComponent<BlueEnemy>() || thing.GetComponent<RedEnemy>()) {
        thing.SetActive(false);
        GameOver();
    }
}

void Player::GameOver() {
    if (dead_) return;
    // Set before anything else, so that a further contact cannot start a second game-over routine.
    dead_ = true;
    flying_ = true;
    forceAmount = 0.0f;
    playerSpeed = 0.0f;
    if (engine::Rigidbody2D* b = body.Get()) b->Velocity({0.0f, deathHop});
    Play(_sourceDeath.Get(), _death);
    MiniGameScore::Report(_score);
    StartRoutine(AfterDeath());
}

engine::Routine Player::AfterDeath() {
    co_await engine::Seconds(DEATH_SECONDS);
    if (MiniGamesManager* frame = MiniGamesManager::Instance()) frame->OnGameOver(_score);
}

void Player::Show() {
    engine::SpriteRenderer* r = renderer.Get();
    if (!r) return;
    r->sprite = dead_ ? deadSprite : flying_ ? flySprite : walkSprite;
    // A walking bird waddles; a jumping one holds still; a dizzy one turns over as it tumbles.
    const auto step = static_cast<long>(GetRuntime().GetTime().TimeSinceLevelLoad() / TURN_STEP_SECONDS);
    float degrees = 0.0f;
    // At step 10 the remainder is 2, so the bird is turned by -90 degrees; a full turn takes 8
    // steps, or 0.96 seconds.
    if (dead_) degrees = DIZZY_STEP_DEGREES * static_cast<float>(step % 8);
    else if (!flying_) degrees = step % 2 == 0 ? WADDLE_DEGREES : -WADDLE_DEGREES;
    r->HostTransform().LocalEulerAngles({0.0f, 0.0f, degrees});
}

// The clip is only checked and named in the trace. What sounds is the clip OnStart gave the
// source, so the two must be passed as a pair.
void Player::Play(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip) {
    if (!source || !clip) return;
    // Stopping first restarts a sound that is still playing.
    source->Stop();
    source->Play();
    GetRuntime().GetTrace().Write("sound_played", {{"clip", clip->Name()}, {"player", "AlleyBird"}});
}

}  // namespace MiniGames::Games::AlleyBird
