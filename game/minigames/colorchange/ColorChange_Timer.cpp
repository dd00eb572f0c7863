/*
 * Counts the time down in fixed steps and ends the game when it runs out. Changes go through
 * Timer, which stores the value and redraws the clock, so number and picture stay in step.
 */
#include "game/minigames/colorchange/ColorChange_Timer.h"

#include <algorithm>
#include <string>

#include "engine/core/Runtime.h"
#include "game/minigames/colorchange/SpawnColorObject.h"

namespace MiniGames::Games::ColorChange {

namespace {
constexpr glm::vec4 PLENTY{0.42f, 0.8f, 0.36f, 1.0f};
constexpr glm::vec4 HURRY{1.0f, 0.45f, 0.35f, 1.0f};
/// Below this the fill turns from green to red.
constexpr float HURRY_FROM = 2.5f;
}  // namespace

void ColorChange_Timer::Timer(float value) {
    timer = value;
    const float share = std::clamp(value / MaxTimer, 0.0f, 1.0f);
    if (engine::Image* fill = timerImage.Get()) {
        fill->FillAmount(share);
        // At 1.25 seconds the ratio is 0.5 and the colour lies half way between the two.
        fill->color = glm::mix(HURRY, PLENTY, std::clamp(value / HURRY_FROM, 0.0f, 1.0f));
    }
    // The fraction is cut off, so 4.9 shows as 4 and the last second shows as 0.
    if (engine::Text* text = timerValText.Get()) text->SetText(std::to_string(static_cast<int>(std::max(value, 0.0f))));
}

void ColorChange_Timer::IncrementTimer() { Timer(std::min(timer + ExtraTime, MaxTimer)); }

void ColorChange_Timer::OnFixedUpdate() {
    // The step that reaches zero only redraws the clock; the next one switches the timer off and
    // ends the game.
    if (timer > 0.0f) return Timer(timer - static_cast<float>(GetRuntime().GetTime().FixedDeltaTime()));
    Enabled(false);
    if (SpawnColorObject* game = spawner.Get()) game->GameOver();
}

}  // namespace MiniGames::Games::ColorChange
