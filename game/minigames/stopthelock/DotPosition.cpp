/*
 * Places the dot by turning its pivot and grows it in, while the needle asks for its centre and
 * size to judge a hit. The angle is kept in angle_, and the centre is worked out from it.
 * DoPosition measures from the needle's angle at the time of the call, so the needle must be in
 * place first.
 */
#include "game/minigames/stopthelock/DotPosition.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "game/minigames/stopthelock/LockGeometry.h"
#include "game/minigames/stopthelock/Player.h"

namespace MiniGames::Games::StopTheLock {

void DotPosition::DoPosition() {
    engine::Random& random = GetRuntime().GetRandom();
    const bool left = random.Range(0, 2) == 0;
    const float offset = left ? random.Range(-FARTHEST, -NEAREST) : random.Range(NEAREST, FARTHEST);
    SetRotation((player ? player->GetRotation() : 0.0f) + offset);
    // An older growth would go on scaling the dot alongside the new one.
    if (growing_) StopRoutine(growing_);
    DotScale(0.0f);
    growing_ = StartRoutine(Grow());
}

void DotPosition::SetRotation(float degrees) {
    angle_ = degrees;
    HostTransform().LocalEulerAngles({0.0f, 0.0f, degrees});
}

glm::vec2 DotPosition::GetPosition() const {
    const float radius = dotRectTransform ? dotRectTransform->anchoredPosition.y : 0.0f;
    return OnCircle(angle_, radius);
}

float DotPosition::GetDotSize() const { return dotRectTransform ? dotRectTransform->sizeDelta.x : 0.0f; }

bool DotPosition::isLeftOfScreen() const {
    float a = std::fmod(angle_, 360.0f);
    // std::fmod keeps the sign, so -30 becomes 330, on the right, while 410 has already become 50,
    // on the left.
    if (a < 0.0f) a += 360.0f;
    return a < 180.0f;
}

void DotPosition::Hide() {
    if (growing_) StopRoutine(growing_);
    growing_ = {};
    DotScale(0.0f);
}

void DotPosition::DotScale(float scale) {
    if (dotRectTransform) dotRectTransform->HostTransform().LocalScale({scale, scale, 1.0f});
}

engine::Routine DotPosition::Grow() {
    const engine::Time& clock = GetRuntime().GetTime();
    double elapsed = 0.0;
    while (true) {
        elapsed += clock.DeltaTime();
        DotScale(std::clamp(static_cast<float>(elapsed / GROW_SECONDS), 0.0f, 1.0f));
        // Tested after scaling, so the last step leaves the dot at exactly 1.
        if (elapsed > GROW_SECONDS) co_return;
        co_await engine::NextFrame();
    }
}

}  // namespace MiniGames::Games::StopTheLock
