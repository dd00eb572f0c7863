/*
 * Shows the button object when the start scene is announced and hides it when an activity scene
 * is, through two subscriptions held as members; pressing it plays the click and loads the photo
 * scene.
 */
#include "game/scenes/photo/PolaroidButton.h"

#include "game/scenes/photo/PhotoScene.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/ui/panels/ButtonSound.h"

void PolaroidButton::OnStart() {
    startScene_ = MySceneManager::StartScene().Listen(this, &PolaroidButton::Show);
    activityScene_ = MySceneManager::ActivityScene().Listen(this, &PolaroidButton::Hide);
}

void PolaroidButton::Show() {
    if (engine::GameObject* b = button.Get()) b->SetActive(true);
}

void PolaroidButton::Hide() {
    if (engine::GameObject* b = button.Get()) b->SetActive(false);
}

void PolaroidButton::OpenPolaroidScene() {
    PlayButtonSound();
    if (MySceneManager* scenes = MySceneManager::Instance()) scenes->LoadScene(PhotoScene::NAME, ActivityType::OTHERS, true);
}
