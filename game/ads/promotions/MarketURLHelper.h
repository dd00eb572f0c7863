#pragma once
#include <string>

#include "game/ads/promotions/PromotionType.h"

class ParentalGate;

/// Follows a promotion's link. The game's own places open at once; an app's store page opens
/// only after a grown-up has answered `gate`, so a child's tap alone never leaves the game.
/// The tap is reported as "Market_" and the type (none for None) when the link is followed.
class MarketURLHelper {
public:
    /// `marketUrl` is a PromoLink reference. False when it is not one, when there is no gate to
    /// ask for a store page, or when the gate asks nothing (already asking, locked).
    static bool OpenMarketUrl(const std::string& marketUrl, PromotionType type, ParentalGate* gate);

    /// Opens one of the game's scenes: an activity through the scene manager's energy check,
    /// any other scene as it is. False when there is no such scene or it is already shown.
    static bool OpenInGame(const std::string& scene);
};
