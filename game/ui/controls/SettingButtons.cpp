#include "game/ui/controls/SettingButtons.h"

#include "game/foundation/BackPress.h"
#include "game/ui/controls/ControlLinks.h"
#include "game/ui/controls/InfoPanel.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/ui/panels/ButtonSound.h"

void SettingButtons::OnStart() {
    MySceneManager::StartScene.Subscribe(this, &SettingButtons::OnStartSceneLoad);
    MySceneManager::ActivityScene.Subscribe(this, &SettingButtons::OnActivitySceneLoad);
}

void SettingButtons::OnDestroy() {
    MySceneManager::StartScene.Unsubscribe(this, &SettingButtons::OnStartSceneLoad);
    MySceneManager::ActivityScene.Unsubscribe(this, &SettingButtons::OnActivitySceneLoad);
}

void SettingButtons::ShowGroups(bool home) {
    if (engine::GameObject* group = startSceneBtns.Get()) group->SetActive(home);
    if (engine::GameObject* group = activitySceneBtns.Get()) group->SetActive(!home);
}

void SettingButtons::OnStartSceneLoad() { ShowGroups(true); }
void SettingButtons::OnActivitySceneLoad() { ShowGroups(false); }

void SettingButtons::OnMoreAppsBtnClick() {
    PlayButtonSound();
    if (const auto& open = ControlLinks::Hooks().OpenMoreApps) open();
}

void SettingButtons::OnInfoBtnClick() {
    PlayButtonSound();
    if (InfoPanel* panel = InfoPanel::Instance()) panel->OpenPanel();
}

void SettingButtons::OnCloseButtonClick() {
    if (BackPress* back = BackPress::Instance()) back->Execute();
}
