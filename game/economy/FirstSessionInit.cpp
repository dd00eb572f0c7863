/*
 * Offers at most one coin gift, when the start scene is first announced: the first-run gift is
 * tried first, and the daily bonus only if that one is not due.
 */
#include "game/economy/FirstSessionInit.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "game/foundation/providers/IHomeCharacter.h"
#include "game/foundation/providers/IRewards.h"
#include "game/ui/flow/MySceneManager.h"

namespace {
void ActivateAnimator(engine::Runtime& runtime, bool on) {
    if (IHomeCharacter* boy = runtime.Get<IHomeCharacter>()) boy->ActivateAnimator(on);
}

// The reward object dies when this returns, so nothing its dialog does later may rely on it.
bool GiveIfDue(std::unique_ptr<IReward> reward) {
    if (!reward || !reward->HasCompleted()) return false;
    reward->GiveReward();
    return true;
}
}  // namespace

void FirstSessionInit::OnStart() { startScene_ = MySceneManager::StartScene().Listen(this, &FirstSessionInit::OnStartScene); }

void FirstSessionInit::OnStartScene() {
    // Later loads of the scene find no listener, so the offer is made once.
    startScene_.Reset();
    engine::Runtime& runtime = GetRuntime();
    ActivateAnimator(runtime, false);
    // After a gift the animation stays off; it comes back on below only when nothing was given.
    if (IRewards* rewards = runtime.Get<IRewards>())
        if (GiveIfDue(rewards->InitialCoinsGiveaway()) || GiveIfDue(rewards->DailyBonus(coinsImage))) return;
    ActivateAnimator(runtime, true);
}
