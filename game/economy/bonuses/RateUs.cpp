/*
 * Weighs two saved values and the scene's clock to decide whether the rating request may come, and
 * saves the answer that later runs go by.
 */
#include "game/economy/bonuses/RateUs.h"

#include "engine/core/Runtime.h"
#include "game/economy/bonuses/RateUsManager.h"
#include "game/foundation/LocalStorage.h"

bool RateUs::CanStart() {
    if (LocalStorage::GetBool(HAS_RATED_KEY)) return false;
    if (LocalStorage::GetInt(SESSION_KEY, 0) >= LocalStorage::GetSessionCount()) return false;
    return static_cast<int>(engine::Runtime::Current().GetTime().TimeSinceLevelLoad()) >= MIN_SCENE_SECONDS;
}

void RateUs::StartTask() {
    if (RateUsManager* manager = RateUsManager::Instance()) manager->OpenRateUsDialog(false);
}

void RateUs::OnRateUsClick() {
    LocalStorage::SetBool(HAS_RATED_KEY, true);
    LocalStorage::Save();
}

void RateUs::OnRateUsIgnored() {
    // Put off in run 5, this stores 6; CanStart refuses while 6 >= the run count, so run 7 asks
    // again.
    LocalStorage::SetInt(SESSION_KEY, LocalStorage::GetSessionCount() + 1);
    LocalStorage::Save();
}
