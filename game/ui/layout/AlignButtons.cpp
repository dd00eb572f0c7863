/*
 * From its start it listens to the two scene events, and each handler sets the panel's y to a
 * fixed height, so repeated events do not add up. An unset Panel is ignored.
 */
#include "game/ui/layout/AlignButtons.h"

#include "game/ui/flow/MySceneManager.h"

void AlignButtons::OnStart() {
    startScene_ = MySceneManager::StartScene().Listen(this, [this] { MoveDown(); });
    activityScene_ = MySceneManager::ActivityScene().Listen(this, [this] { MoveUp(); });
}

void AlignButtons::MoveUp() {
    if (Panel) Panel->anchoredPosition.y = moveUpVal;
}

void AlignButtons::MoveDown() {
    if (Panel) Panel->anchoredPosition.y = moveDownVal;
}
