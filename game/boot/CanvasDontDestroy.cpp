/*
 * Keeps a single shared-canvas object for the run. The first one created registers itself under
 * both its own type and ISharedCanvas and survives scene loads, while a later copy destroys its
 * host. From its start it listens for the home scene, which switches both canvases back on.
 */
#include "game/boot/CanvasDontDestroy.h"

#include "engine/core/Runtime.h"
#include "game/ui/flow/MySceneManager.h"

void CanvasDontDestroy::OnCreate() {
    if (CanvasDontDestroy* kept = _instance(); kept && kept != this) {
        GetRuntime().Destroy(Host());
        // Leaving here keeps both registrations pointing at the first one.
        return;
    }
    GetRuntime().Provide<CanvasDontDestroy>(*this);
    GetRuntime().Provide<ISharedCanvas>(*this);
    GetRuntime().GetScenes().DontDestroyOnLoad(Host());
}

void CanvasDontDestroy::OnStart() {
    showUi_ = MySceneManager::StartScene().Listen(this, &CanvasDontDestroy::ShowUICanvas);
    showPanels_ = MySceneManager::StartScene().Listen(this, &CanvasDontDestroy::ShowPanelCanvas);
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
