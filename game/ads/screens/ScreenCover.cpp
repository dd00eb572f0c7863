/*
 * Takes what lies under a full-screen ad screen out of play and later puts back just what it took.
 * Cover switches off cameras and lower canvases, then holds the active scene's animators and
 * sounds, noting each in one of two lists. Uncover walks those lists, so they are the only record
 * of what to restore.
 */
#include "game/ads/screens/ScreenCover.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

void ScreenCover::Cover(int sortingOrder) {
    // While either list holds something a further call changes nothing, and its sortingOrder is
    // ignored.
    if (IsCovering()) return;
    // Ends only because Main() passes over a camera once it is disabled.
    while (engine::Camera* camera = engine::Camera::Main()) {
        camera->Enabled(false);
        hidden_.emplace_back(camera);
    }
    if (const engine::UiSystem* ui = engine::UiSystem::Find())
        for (engine::Canvas* canvas : ui->Canvases())
            if (canvas->sortingOrder < sortingOrder) {
                canvas->Enabled(false);
                hidden_.emplace_back(canvas);
            }
    HoldRoomStill();
}

// Only the scene shown: the screens' own figure and sounds live in the kept scene.
void ScreenCover::HoldRoomStill() {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    if (!runtime) return;
    for (const auto& object : runtime->GetScenes().ActiveScene().Objects()) {
        for (engine::Animator* animator : object->GetComponents<engine::Animator>())
            if (animator->Enabled()) {
                animator->Enabled(false);
                hidden_.emplace_back(animator);
            }
        for (engine::AudioSource* sound : object->GetComponents<engine::AudioSource>())
            if (sound->IsPlaying()) {
                sound->Pause();
                paused_.emplace_back(sound);
            }
    }
}

void ScreenCover::Uncover() {
    // A Ref whose component has gone gives null and is skipped. Clearing the lists makes a
    // repeated call harmless.
    for (const engine::Ref<engine::Component>& hidden : hidden_)
        if (engine::Component* component = hidden.Get()) component->Enabled(true);
    hidden_.clear();
    for (const engine::Ref<engine::AudioSource>& paused : paused_)
        if (engine::AudioSource* sound = paused.Get()) sound->UnPause();
    paused_.clear();
}
