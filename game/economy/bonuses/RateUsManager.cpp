/*
 * Puts the rating request to the player and leads a yes on to the rating page. The timing rules
 * and the saved answers belong to RateUs; a request started there comes back here to
 * OpenRateUsDialog. The page address is settled once, at creation.
 */
#include "game/economy/bonuses/RateUsManager.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/economy/bonuses/RateUs.h"
#include "game/foundation/AddressText.h"
#include "game/ui/dialogs/DialogBoxCreator.h"

void RateUsManager::OnCreate() {
    Singleton<RateUsManager>::OnCreate();
    GetRuntime().Provide<IRateUs>(*this);
    LoadRateUrl();
}

void RateUsManager::LoadRateUrl() {
    if (!rateUrl.empty()) return;
    // Set before the file is read, so a missing file, a missing entry or a bad value leaves the
    // built-in page.
    rateUrl = DEFAULT_RATE_PAGE;
    const nlohmann::json links = GetRuntime().GetAssets().ReadJson(LINKS_FILE).value_or(nlohmann::json::object());
    if (!links.is_object() || !links.contains("rateUrl")) return;
    if (IsAddressText(links["rateUrl"])) rateUrl = links["rateUrl"].get<std::string>();
    else engine::Log::Warning("rate", std::string(LINKS_FILE) + ": 'rateUrl' is not an address; using the built-in page");
}

bool RateUsManager::CanStart() { return RateUs().CanStart(); }

void RateUsManager::StartTask() { RateUs().StartTask(); }

void RateUsManager::OpenRateUsDialog(bool openDirectly) {
    if (openDirectly) return Rate();
    DialogBoxCreator* dialogs = DialogBoxCreator::Instance();
    if (!dialogs) {
        engine::Log::Warning("rate", "no dialogs to ask for a rating; asked again another time");
        return RateUs::OnRateUsIgnored();
    }
    // The manager may be gone when the answer comes; a yes is then still recorded, but no page
    // opens.
    engine::Ref<RateUsManager> self(this);
    dialogs->CreateNewDialogBox(PhraseBuilder("Dialog_RateUsText"), PhraseBuilder("Dialog_RateNow"), true, [self](ButtonClickType result) {
        if (result != ButtonClickType::ACCEPT) return RateUs::OnRateUsIgnored();
        if (RateUsManager* manager = self.Get()) manager->Rate();
        else RateUs::OnRateUsClick();
    });
}

void RateUsManager::Rate() {
    // Recorded before the gate is asked, so a missing gate or a grown-up's refusal still ends the
    // request for good.
    RateUs::OnRateUsClick();
    ParentalGate* askFirst = gate.Get();
    if (!askFirst) {
        engine::Log::Warning("rate", "no parental gate to ask; the rating page stays closed");
        return;
    }
    // A name without a scheme is one of the game's own pages.
    const bool ownPage = rateUrl.find(':') == std::string::npos;
    askFirst->AskToOpen(ownPage ? "file://" + std::filesystem::absolute(GetRuntime().GetAssets().Root() / rateUrl).string() : rateUrl);
}
