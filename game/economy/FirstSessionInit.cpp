#include "game/economy/FirstSessionInit.h"

#include "game/ui/flow/MySceneManager.h"

namespace {
void ActivateAnimator(bool on) {
    if (FirstSessionInit::activateAnimator) FirstSessionInit::activateAnimator(on);
}
}  // namespace

void FirstSessionInit::OnStart() { MySceneManager::StartScene.Subscribe(this, &FirstSessionInit::OnStartScene); }

void FirstSessionInit::OnDestroy() { MySceneManager::StartScene.Unsubscribe(this, &FirstSessionInit::OnStartScene); }

void FirstSessionInit::OnStartScene() {
    MySceneManager::StartScene.Unsubscribe(this, &FirstSessionInit::OnStartScene);
    ActivateAnimator(false);
    if (makeInitialCoinsGiveaway)
        if (std::unique_ptr<IReward> gift = makeInitialCoinsGiveaway(); gift && gift->HasCompleted()) {
            gift->GiveReward();
            return;
        }
    if (makeDailyBonus)
        if (std::unique_ptr<IReward> bonus = makeDailyBonus(coinsImage); bonus && bonus->HasCompleted()) {
            bonus->GiveReward();
            return;
        }
    ActivateAnimator(true);
}
