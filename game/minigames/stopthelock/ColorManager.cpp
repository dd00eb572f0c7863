/*
 * Tints the background, clock and lock from one colour and stores its red, green and blue in
 * LocalStorage. OnEnable restores it, ChangeColor fades to a palette colour, and OnDisable stops
 * the fade before saving. The current colour has no field of its own: it is read back from the
 * background image.
 */
#include "game/minigames/stopthelock/ColorManager.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/Runtime.h"
#include "game/foundation/LocalStorage.h"

namespace MiniGames::Games::StopTheLock {

void ColorManager::OnEnable() {
    glm::vec4 start = colors.empty() ? glm::vec4(1.0f) : colors.front();
    // The red key stands for all three, as Save writes them together.
    if (LocalStorage::HasKey(KEY_R))
        start = {LocalStorage::GetFloat(KEY_R, start.r), LocalStorage::GetFloat(KEY_G, start.g), LocalStorage::GetFloat(KEY_B, start.b), 1.0f};
    SetBackground(glm::clamp(start, 0.0f, 1.0f));
}

void ColorManager::OnDisable() {
    StopAllRoutines();
    Save();
    LocalStorage::Save();
}

// The image's own alpha is SEE_THROUGH, so it is replaced by 1 here. Without an image the answer
// is white.
glm::vec4 ColorManager::Background() const { return m_background ? glm::vec4(glm::vec3(m_background->color), 1.0f) : glm::vec4(1.0f); }

void ColorManager::SetBackground(glm::vec4 colour) {
    // The soft pattern of the scene's backdrop shows through a little.
    if (engine::Image* back = m_background.Get()) back->color = {glm::vec3(colour), SEE_THROUGH};
    const glm::vec3 dark = glm::vec3(colour) * 0.5f;
    if (engine::Image* clock = m_clock.Get()) clock->color = {dark, 1.0f};
    if (engine::Image* lock = m_lock.Get()) lock->color = {dark, 0.6f};
}

void ColorManager::Save() const {
    const glm::vec4 c = Background();
    LocalStorage::SetFloat(KEY_R, c.r);
    LocalStorage::SetFloat(KEY_G, c.g);
    LocalStorage::SetFloat(KEY_B, c.b);
}

void ColorManager::ChangeColor() {
    if (colors.empty()) return;
    const glm::vec4 to = colors[static_cast<std::size_t>(GetRuntime().GetRandom().Range(0, static_cast<int>(colors.size())))];
    // An older fade would keep writing its colour over the new one. The new fade begins at the
    // colour now shown, so nothing jumps.
    StopAllRoutines();
    StartRoutine(DoLerp(Background(), to, FADE_SECONDS));
}

engine::Routine ColorManager::DoLerp(glm::vec4 from, glm::vec4 to, float time) {
    const engine::Time& clock = GetRuntime().GetTime();
    double elapsed = 0.0;
    while (elapsed <= time) {
        elapsed += clock.DeltaTime();
        // With frames of 0.4 seconds and a time of 1, the shares are 0.4, 0.8 and then 1, clamped
        // from 1.2.
        SetBackground(glm::mix(from, to, std::clamp(static_cast<float>(elapsed / time), 0.0f, 1.0f)));
        Save();
        co_await engine::NextFrame();
    }
    SetBackground(to);
    Save();
    LocalStorage::Save();
}

}  // namespace MiniGames::Games::StopTheLock
