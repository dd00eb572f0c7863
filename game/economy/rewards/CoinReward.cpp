/*
 * Repeats the coin's flight in one endless routine for as long as `animate` is set. SetAnimate
 * changes only the flag and the flight time, so switching it off lets the flight under way finish,
 * and a new time counts from the next flight.
 */
#include "game/economy/rewards/CoinReward.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "game/foundation/providers/IMenuAudio.h"

void CoinReward::OnEnable() { StartRoutine(Fly()); }

void CoinReward::OnDisable() {
    if (engine::RectTransform* picture = coin.Get()) picture->Host().SetActive(false);
}

engine::Routine CoinReward::Fly() {
    for (;;) {
        while (!animate) co_await engine::NextFrame();
        engine::RectTransform* picture = coin.Get();
        if (!picture || !target) {
            // Each pass of the loop must wait somewhere; without this one, a missing picture or
            // target would spin here and freeze the game.
            co_await engine::NextFrame();
            continue;
        }
        engine::Transform& transform = picture->HostTransform();
        // Back to rest first: OffsetToTarget takes the picture's present place as the start of the
        // flight.
        transform.LocalPosition(glm::vec3{0.0f});
        picture->Host().SetActive(true);
        if (IMenuAudio* sound = GetRuntime().Get<IMenuAudio>()) sound->PlayCoinAudio();
        ++flights_;
        co_await engine::Tween::LocalMove(transform, OffsetToTarget(), transitionTime).SetEase(engine::Ease::InSine);
        // Looked up again, as the picture may have been destroyed during the flight.
        if (engine::RectTransform* still = coin.Get()) still->Host().SetActive(false);
    }
}

glm::vec3 CoinReward::OffsetToTarget() const {
    const engine::RectTransform* picture = coin.Get();
    const engine::RectTransform* goal = target.Get();
    const engine::Transform* parentTransform = picture ? picture->HostTransform().Parent() : nullptr;
    const auto* parent = parentTransform ? parentTransform->Owner().GetComponent<engine::RectTransform>() : nullptr;
    // With no goal or parent the flight has zero length: the coin stays put for `transitionTime`.
    if (!goal || !parent) return glm::vec3{0.0f};
    const glm::vec3 centre{0.0f, 0.0f, 1.0f};
    const glm::vec2 goalScreen(goal->LocalToScreen() * centre);
    const glm::vec2 restScreen(picture->LocalToScreen() * centre);
    return {parent->ScreenToLocal(goalScreen) - parent->ScreenToLocal(restScreen), 0.0f};
}
