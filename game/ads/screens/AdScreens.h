#pragma once
#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/core/Ref.h"
#include "game/ads/promotions/InternalAdManager.h"
#include "game/ads/screens/BreakCard.h"
#include "game/ads/screens/RewardedClip.h"
#include "game/foundation/providers/IAdScreens.h"

/// What the simulated ad networks put on screen, made once for the run: the break card, the
/// rewarded clip and the house promotion. A missing piece closes its request at once.
class AdScreens : public engine::Component, public IAdScreens {
public:
    engine::Ref<BreakCard> breakCard;
    engine::Ref<RewardedClip> rewardedClip;
    engine::Ref<InternalAdManager> housePromotion;

    void ShowBreakCard(std::function<void()> onClosed) override;
    void ShowRewardedClip(std::function<void(bool watchedToEnd)> onClosed) override;
    bool HousePromotionReady() const override;
    void ShowHousePromotion(std::function<void()> onClosed) override;

protected:
    void OnCreate() override { GetRuntime().Provide<IAdScreens>(*this); }
};
