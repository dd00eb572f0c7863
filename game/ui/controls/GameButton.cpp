#include "game/ui/controls/GameButton.h"

#include <algorithm>
#include <string>

#include "game/ui/controls/ControlLinks.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/ui/panels/ButtonSound.h"

void GameButton::OnStart() {
    if (const auto& levelUp = ControlLinks::Hooks().LevelUpEvent)
        if (auto* event = levelUp()) event->Subscribe(this, &GameButton::OnLevelUp);
    if (button) {
        MySceneManager::StartScene.Subscribe(this, &GameButton::Show);
        MySceneManager::ActivityScene.Subscribe(this, &GameButton::Hide);
    }
}

void GameButton::OnDestroy() {
    if (const auto& levelUp = ControlLinks::Hooks().LevelUpEvent)
        if (auto* event = levelUp()) event->Unsubscribe(this, &GameButton::OnLevelUp);
    MySceneManager::StartScene.Unsubscribe(this, &GameButton::Show);
    MySceneManager::ActivityScene.Unsubscribe(this, &GameButton::Hide);
}

void GameButton::OnLevelUp(int i, bool /*isLevelUp*/) {
    const int n = std::min(i, SHOWN_LEVELS);
    if (engine::Text* text = playerLevelText.Get()) text->SetText(std::to_string(n));
    if (engine::Image* picture = image.Get())
        picture->FillAmount(static_cast<float>(n) / static_cast<float>(SHOWN_LEVELS));
}

void GameButton::OpenStatusPanel() {
    PlayButtonSound();
    if (const auto& open = ControlLinks::Hooks().OpenLevelLadder) open();
}

void GameButton::Show() {
    if (engine::GameObject* object = button.Get()) object->SetActive(true);
}

void GameButton::Hide() {
    if (engine::GameObject* object = button.Get()) object->SetActive(false);
}
