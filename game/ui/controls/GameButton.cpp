/*
 * Shows the player's level as a number and a partly filled picture, and opens the level ladder on
 * request. At start it subscribes to level changes and, when it has an object to switch, to the
 * scene events that show or hide it.
 */
#include "game/ui/controls/GameButton.h"

#include <algorithm>
#include <string>

#include "game/foundation/providers/ILevels.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/ui/panels/ButtonSound.h"

void GameButton::OnStart() {
    if (ILevels* levels = GetRuntime().Get<ILevels>()) {
        levelUp_ = levels->OnLevelUp().Listen(this, &GameButton::OnLevelUp);
        // A button made after the level was announced shows it at once.
        if (levels->PlayerLevel() > 0) OnLevelUp(levels->PlayerLevel(), false);
    }
    if (button) {
        startScene_ = MySceneManager::StartScene().Listen(this, &GameButton::Show);
        activityScene_ = MySceneManager::ActivityScene().Listen(this, &GameButton::Hide);
    }
}

// The number and the fill share one capped value, so they cannot disagree: level 15 shows "15" and
// fills half, while level 45 shows "30" and fills the whole picture.
void GameButton::OnLevelUp(int i, bool /*isLevelUp*/) {
    const int n = std::min(i, SHOWN_LEVELS);
    if (engine::Text* text = playerLevelText.Get()) text->SetText(std::to_string(n));
    // The casts keep the division from being done in integers, which would give 0 for each level
    // below the cap.
    if (engine::Image* picture = image.Get())
        picture->FillAmount(static_cast<float>(n) / static_cast<float>(SHOWN_LEVELS));
}

void GameButton::OpenStatusPanel() {
    PlayButtonSound();
    if (ILevels* levels = GetRuntime().Get<ILevels>()) levels->ShowStatusPanel(false);
}

void GameButton::Show() {
    if (engine::GameObject* object = button.Get()) object->SetActive(true);
}

void GameButton::Hide() {
    if (engine::GameObject* object = button.Get()) object->SetActive(false);
}
