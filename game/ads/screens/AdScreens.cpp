/*
 * Passes each ad request on to the screen that plays it, along with the caller's callback. If the
 * Ref to that screen is empty, the callback runs at once instead, so the caller still gets its
 * answer.
 */
#include "game/ads/screens/AdScreens.h"

#include "engine/core/Log.h"

void AdScreens::ShowBreakCard(std::function<void()> onClosed) {
    if (BreakCard* card = breakCard.Get()) return card->Show(std::move(onClosed));
    engine::Log::Warning("ads", "no break card to show; going on at once");
    if (onClosed) onClosed();
}

void AdScreens::ShowRewardedClip(std::function<void(bool)> onClosed) {
    if (RewardedClip* clip = rewardedClip.Get()) return clip->Show(std::move(onClosed));
    engine::Log::Warning("ads", "no rewarded clip to show; nothing was watched");
    // False, so a clip that couldn't play isn't reported as watched to the end.
    if (onClosed) onClosed(false);
}

bool AdScreens::HousePromotionReady() const {
    const InternalAdManager* manager = housePromotion.Get();
    return manager && manager->IsReady();
}

void AdScreens::ShowHousePromotion(std::function<void()> onClosed) {
    if (InternalAdManager* manager = housePromotion.Get()) return manager->Show(std::move(onClosed));
    engine::Log::Warning("ads", "no house promotion to show; going on at once");
    if (onClosed) onClosed();
}
