/*
 * Turns the needle round the lock and judges each tap by the distance from its tip to the dot. The
 * first tap of a level sets it off; a later one is either a hit, which reverses it towards a new
 * dot, or a miss, which ends the game. Turn watches for a dot passed without a tap. At most one
 * Turn runs at a time, and OnUpdate stops it while no level is in play.
 */
#include "game/minigames/stopthelock/Player.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "game/minigames/stopthelock/DotPosition.h"
#include "game/minigames/stopthelock/GameManager.h"
#include "game/minigames/stopthelock/LockGeometry.h"

namespace MiniGames::Games::StopTheLock {

namespace {
/// Presses above this share of the screen's height are not taps of the game.
constexpr float TOP_OF_SCREEN = 0.9f;
}  // namespace

void Player::SetRotation(float degrees) {
    angle_ = degrees;
    HostTransform().LocalEulerAngles({0.0f, 0.0f, degrees});
}

glm::vec2 Player::TipPosition() const {
    const float radius = playerTransform ? playerTransform->anchoredPosition.y : 0.0f;
    return OnCircle(angle_, radius);
}

bool Player::IsOnDot() const {
    const DotPosition* d = dot.Get();
    // The reach is the dot's whole width: with a width of 40, the tip may be up to 40 units from
    // its centre.
    return d && glm::distance(TipPosition(), d->GetPosition()) <= d->GetDotSize();
}

void Player::OnUpdate() {
    GameManager* m = manager.Get();
    if (!m) return;
    if (!m->gameIsStarted || m->isGameOver || m->numTotalOfMove <= 0) {
        // Armed again here, so the next level waits for a tap before the needle moves.
        firstMove = true;
        StopTurning();
        return;
    }
    if (m->isInputEnabled && TappedThisFrame()) OnTap();
}

bool Player::TappedThisFrame() const {
    const engine::InputSystem* input = engine::InputSystem::Find();
    if (!input) return false;
    if (input->KeyPressed(engine::Key::Space) || input->KeyPressed(engine::Key::Enter)) return true;
    if (!input->PointerPressed()) return false;
    const glm::vec2 at = input->PointerPosition();
    // The buttons and the top strip of the screen are not the lock.
    return at.y <= TOP_OF_SCREEN * static_cast<float>(GetRuntime().ScreenSize().y) && !input->IsPointerOverUi(at);
}

void Player::OnTap() {
    GameManager* m = manager.Get();
    DotPosition* d = dot.Get();
    if (!m || !d || m->isGameOver || m->numTotalOfMove <= 0) return;
    if (firstMove) {
        // Reversed by the start: the needle sets off towards the dot's side.
        direction = d->isLeftOfScreen() ? -1 : 1;
        // It flips direction first: for a dot on the left, -1 becomes 1, and a rising angle turns
        // counter-clockwise, to the left.
        StartTheMove();
        if (tapToStart) tapToStart->SetActive(false);
        firstMove = false;
        m->OnNeedleStarted();
        return;
    }
    if (!IsOnDot()) return m->GameOver();
    m->MoveDone();
    d->Hide();
    // MoveDone has already lowered the count. At 0 the level is cleared and its successor places
    // the next dot.
    if (m->numTotalOfMove > 0) {
        d->DoPosition();
        // The needle reverses whichever side the new dot is on. A dot 60 degrees behind the
        // reversed needle is reached after 300.
        StartTheMove();
    }
}

void Player::StartTheMove() {
    GameManager* m = manager.Get();
    if (!m || m->numTotalOfMove <= 0) return StopTurning();
    direction = -direction;
    // Two turns at once would both write the angle.
    StopTurning();
    turning_ = StartRoutine(Turn());
}

void Player::StopTurning() {
    if (!turning_) return;
    StopRoutine(turning_);
    turning_ = {};
}

engine::Routine Player::Turn() {
    bool reachedTheDot = false;
    const engine::Time& clock = GetRuntime().GetTime();
    while (manager && !manager->isGameOver) {
        const float from = angle_;
        // One full circle takes `time` seconds, so a quarter of it moves the needle 90 degrees.
        // The outer loop then starts another circle from there.
        const float to = from + static_cast<float>(direction) * 360.0f;
        double elapsed = 0.0;
        while (elapsed <= time) {
            elapsed += clock.DeltaTime();
            const float t = std::clamp(static_cast<float>(elapsed / time), 0.0f, 1.0f);
            SetRotation(from + (to - from) * t);
            const bool onDot = IsOnDot();
            // Remembered for the rest of this turn, so being off the dot counts as a miss only
            // once the tip has been over it. Each new turn starts afresh for its own dot.
            if (!reachedTheDot && onDot) reachedTheDot = true;
            GameManager* m = manager.Get();
            if (!m) co_return;
            if (reachedTheDot && !onDot) {
                // Past the dot without a tap.
                if (m->numTotalOfMove > 0) m->GameOver();
                co_return;
            }
            if (m->isGameOver) co_return;
            co_await engine::NextFrame();
        }
    }
}

}  // namespace MiniGames::Games::StopTheLock
