/*
 * Hands a chosen massage tool to the yoga player and, after a short wait, has the hand show the
 * stroke. Dragging the tool or hiding it cancels that wait as well as the hand.
 */
#include "game/scenes/exercise/Massage.h"

#include "game/scenes/exercise/YogaScenePlayer.h"
#include "game/ui/controls/HelperManager.h"

void Massage::OnSelected() {
    NonConsumableObject::OnSelected();
    // A second choice during the wait drops the first routine, so the hint is timed from the
    // latest choice.
    StopRoutine(stroke_);
    stroke_ = StartRoutine(ShowStroke());
    if (YogaScenePlayer* player = YogaScenePlayer::Instance()) {
        player->SetActivity(this);
        player->PlaySelectedActivity();
    }
}

engine::Routine Massage::ShowStroke() {
    co_await engine::Seconds(HINT_DELAY);
    HelperManager* hand = HelperManager::Instance();
    engine::GameObject* from = startMassage.Get();
    engine::GameObject* to = endMassage.Get();
    if (hand && from && to) hand->ShowHelper(from->transform, to->transform);
}

void Massage::Hide() {
    NonConsumableObject::Hide();
    StopRoutine(stroke_);
    if (HelperManager* hand = HelperManager::Instance()) hand->HideHelper();
}

void Massage::Drag(const engine::Ray& ray) {
    NonConsumableObject::Drag(ray);
    StopRoutine(stroke_);
    if (HelperManager* hand = HelperManager::Instance()) hand->HideHelper();
}
