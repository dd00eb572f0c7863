#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ads/promotions/PromoID.h"
#include "game/ads/promotions/PromotionType.h"

class ParentalGate;

/// A store button: a tap follows its link (see MarketURLHelper).
class GoToMarketUrl : public engine::Component {
public:
    PromotionType type = PromotionType::MoreApps;
    PromoID promoId;
    engine::Ref<ParentalGate> gate;

    /// Bound to the button.
    void OnClickHandle();
};
