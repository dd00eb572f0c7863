/*
 * Plays the button sound, then hands the Google id, type and gate to MarketURLHelper.
 */
#include "game/ads/promotions/GoToMarketUrl.h"

#include "game/ads/promotions/MarketURLHelper.h"
#include "game/ui/gate/ParentalGate.h"
#include "game/ui/panels/ButtonSound.h"

void GoToMarketUrl::OnClickHandle() {
    PlayButtonSound();
    MarketURLHelper::OpenMarketUrl(promoId.googleMarketId, type, gate.Get());
}
