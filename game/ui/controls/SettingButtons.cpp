#include "game/ui/controls/SettingButtons.h"

#include "game/foundation/providers/IMoreApps.h"
#include "game/ui/controls/InfoPanel.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/ui/panels/ButtonSound.h"

void SettingButtons::OnStart() {
    startScene_ = MySceneManager::StartScene().Listen(this, &SettingButtons::OnStartSceneLoad);
    activityScene_ = MySceneManager::ActivityScene().Listen(this, &SettingButtons::OnActivitySceneLoad);
}

// One flag drives both groups with opposite values, so when both are set exactly one is switched
// on.
void SettingButtons::ShowGroups(bool home) {
    if (engine::GameObject* group = startSceneBtns.Get()) group->SetActive(home);
    if (engine::GameObject* group = activitySceneBtns.Get()) group->SetActive(!home);
}

void SettingButtons::OnStartSceneLoad() { ShowGroups(true); }
void SettingButtons::OnActivitySceneLoad() { ShowGroups(false); }

void SettingButtons::OnMoreAppsBtnClick() {
    PlayButtonSound();
    if (IMoreApps* moreApps = GetRuntime().Get<IMoreApps>()) moreApps->OpenMoreApps();
}

void SettingButtons::OnInfoBtnClick() {
    PlayButtonSound();
    if (InfoPanel* panel = InfoPanel::Instance()) panel->OpenPanel();
}

// Home at once: the back key may first show again the panel the activity came from, and that
// panel covers this button, so the house would lead nowhere.
void SettingButtons::OnCloseButtonClick() {
    PlayButtonSound();
    if (MySceneManager* scenes = MySceneManager::Instance()) scenes->LoadScene(MySceneManager::HOME_SCENE, ActivityType::OTHERS, true);
}
