#include "game/ui/layout/AlignButtons.h"

#include "game/ui/flow/MySceneManager.h"

void AlignButtons::OnStart() {
    startScene_ = MySceneManager::StartScene.Subscribe(this, [this] { MoveDown(); });
    activityScene_ = MySceneManager::ActivityScene.Subscribe(this, [this] { MoveUp(); });
}

void AlignButtons::OnDestroy() {
    MySceneManager::StartScene.Unsubscribe(startScene_);
    MySceneManager::ActivityScene.Unsubscribe(activityScene_);
}

void AlignButtons::MoveUp() {
    if (Panel) Panel->anchoredPosition.y = moveUpVal;
}

void AlignButtons::MoveDown() {
    if (Panel) Panel->anchoredPosition.y = moveDownVal;
}
