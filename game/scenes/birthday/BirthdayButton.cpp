/*
 * Keeps the birthday button in step with the scene and the player's level: an activity scene hides
 * it, and the home scene shows it from FROM_LEVEL on. The level is read on arrival at home and in
 * OnStart, so one gained in between counts from the next such moment. A press loads the party
 * scene.
 */
#include "game/scenes/birthday/BirthdayButton.h"

#include "game/progress/LevelProgress.h"
#include "game/scenes/birthday/BirthdayScene.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/ui/panels/ButtonSound.h"

void BirthdayButton::OnStart() {
    home_ = MySceneManager::StartScene().Listen(this, &BirthdayButton::OnHome);
    activity_ = MySceneManager::ActivityScene().Listen(this, &BirthdayButton::Hide);
    // Built with the home screen already up: it is judged now too.
    if (GetRuntime().GetScenes().ActiveSceneName() == MySceneManager::HOME_SCENE) OnHome();
    else Hide();
}

void BirthdayButton::OnHome() {
    if (LevelProgress::PlayerLevel() >= FROM_LEVEL) Show();
    else Hide();
}

void BirthdayButton::Show() {
    if (engine::GameObject* b = button.Get()) b->SetActive(true);
}

void BirthdayButton::Hide() {
    if (engine::GameObject* b = button.Get()) b->SetActive(false);
}

void BirthdayButton::OpenBirthdayScene() {
    PlayButtonSound();
    if (MySceneManager* scenes = MySceneManager::Instance()) scenes->LoadScene(BirthdayScene::NAME, ActivityType::OTHERS, true);
}
