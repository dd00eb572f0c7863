/*
 * Switches off what a full-screen ad hides and remembers each piece in a list, which Uncover uses
 * to switch back on those still there.
 */
#include "game/ads/screens/ScreenCover.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

void ScreenCover::Cover(int sortingOrder) {
    if (IsCovering()) return;
    // Ends only because Main passes over disabled cameras, so each turn finds another one until
    // none is left.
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
}

void ScreenCover::Uncover() {
    for (const engine::Ref<engine::Component>& hidden : hidden_)
        if (engine::Component* component = hidden.Get()) component->Enabled(true);
    hidden_.clear();
}
