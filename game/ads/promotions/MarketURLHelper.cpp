/*
 * Follows a promotion reference either to a scene of the game or to a store page. OpenMarketUrl
 * parses the text once and branches on its kind: a scene goes straight to OpenInGame, while a
 * store address is handed to the gate inside a callback. Both paths report through the same
 * helper, and a reference that does not parse is logged and opens nothing.
 */
#include "game/ads/promotions/MarketURLHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/AddressOpener.h"
#include "game/ads/promotions/PromoLink.h"
#include "game/foundation/ActivityProgress.h"
#include "game/foundation/AnalyticsManager.h"
#include "game/foundation/Provided.h"
#include "game/foundation/providers/IActivitiesPanel.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/ui/gate/ParentalGate.h"

namespace {
// For PromotionType::Promo the event is "Market_Promo" with "Google" and the untouched reference.
void Report(const std::string& marketUrl, PromotionType type) {
    if (type == PromotionType::None) return;
    AnalyticsManager::SendEvent(std::string("Market_") + PromotionTypeName(type), MarketInfoName(MarketInfo::Google), marketUrl);
}
}  // namespace

bool MarketURLHelper::OpenMarketUrl(const std::string& marketUrl, PromotionType type, ParentalGate* gate) {
    const std::optional<PromoLink> link = PromoLink::Parse(marketUrl);
    if (!link) {
        engine::Log::Warning("promotions", "'" + marketUrl + "' is neither a scene of the game nor a store id; nothing opens");
        return false;
    }
    if (link->kind == PromoLink::Kind::Scene) {
        Report(marketUrl, type);
        return OpenInGame(link->target);
    }
    if (!gate) {
        engine::Log::Warning("promotions", "no parental gate to ask; the store page stays closed");
        return false;
    }
    // The callback keeps its own copies of the strings, because the answer can come after this
    // call has returned. The result says what Ask returned, not that a page opened; reporting
    // waits for the callback too.
    engine::Runtime* runtime = &engine::Runtime::Current();
    const std::string address = link->StoreAddress();
    return gate->Ask(GateDestination::StorePage(link->target), [runtime, address, marketUrl, type] {
        Report(marketUrl, type);
        engine::AddressOpener::For(*runtime).Open(address);
    });
}

bool MarketURLHelper::OpenInGame(const std::string& scene) {
    MySceneManager* scenes = MySceneManager::Instance();
    if (!scenes || !engine::Runtime::Current().GetScenes().Has(scene)) {
        engine::Log::Warning("promotions", "there is no scene '" + scene + "' to open");
        return false;
    }
    // Reloading the scene on show would restart it, so this counts as not opened.
    if (scenes->GetActiveScene() == scene) return false;
    IActivitiesPanel* activities = Provided<IActivitiesPanel>();
    // Without a provider or a matching ActivityProgress the cast gives null, and the scene loads
    // as an ordinary one.
    if (auto* activity = activities ? dynamic_cast<ActivityProgress*>(activities->GetActivityProgress(scene)) : nullptr) {
        scenes->OpenActivity(activity, nullptr);
        return true;
    }
    scenes->LoadScene(scene, ActivityType::OTHERS, true);
    return true;
}
