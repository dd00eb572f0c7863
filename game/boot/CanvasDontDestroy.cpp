#include "game/boot/CanvasDontDestroy.h"

#include "engine/core/Runtime.h"
#include "game/ui/flow/MySceneManager.h"

void CanvasDontDestroy::OnCreate() {
    if (_instance && _instance.Get() != this) {
        GetRuntime().Destroy(Host());
        return;
    }
    _instance = this;
    GetRuntime().GetScenes().DontDestroyOnLoad(Host());
}

void CanvasDontDestroy::OnStart() {
    MySceneManager::StartScene.Subscribe(this, &CanvasDontDestroy::ShowUICanvas);
    MySceneManager::StartScene.Subscribe(this, &CanvasDontDestroy::ShowPanelCanvas);
}

void CanvasDontDestroy::OnDestroy() {
    MySceneManager::StartScene.Unsubscribe(this, &CanvasDontDestroy::ShowUICanvas);
    MySceneManager::StartScene.Unsubscribe(this, &CanvasDontDestroy::ShowPanelCanvas);
}

void CanvasDontDestroy::ShowUICanvas() {
    if (UICanvas) UICanvas->SetActive(true);
}
void CanvasDontDestroy::HideUICanvas() {
    if (UICanvas) UICanvas->SetActive(false);
}
void CanvasDontDestroy::ShowPanelCanvas() {
    if (PanelCanvas) PanelCanvas->SetActive(true);
}
void CanvasDontDestroy::HidePanelCanvas() {
    if (PanelCanvas) PanelCanvas->SetActive(false);
}
