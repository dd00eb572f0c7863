/*
 * Settles the panel's three link addresses at creation, then sends each tapped link down one path
 * that hands it to the parental gate instead of opening it here. The parents' corner opens through
 * its own object, and the rating button starts a routine that only logs. When a gate or parents'
 * corner is absent, the tap ends in a logged warning.
 */
#include "game/ui/controls/InfoPanel.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/foundation/AddressText.h"
#include "game/foundation/providers/IRateUs.h"
#include "game/ui/panels/ButtonSound.h"
#include "game/ui/panels/DeactivatePanelControl.h"
#include "game/ui/parents/ParentsCorner.h"

void InfoPanel::OnCreate() {
    LoadLinks();
    BasePanel<InfoPanel>::OnCreate();
}

void InfoPanel::SetPanel() { panelControl = std::make_unique<DeactivatePanelControl>(Panel.Get(), image.Get()); }

void InfoPanel::LoadLinks() {
    // A read that yields nothing becomes an empty object, so each lookup below misses and takes
    // its built-in address without a warning.
    nlohmann::json links = GetRuntime().GetAssets().ReadJson(LINKS_FILE).value_or(nlohmann::json::object());
    if (!links.is_object()) {
        engine::Log::Warning("info", std::string(LINKS_FILE) + " is not a JSON object; using the built-in addresses");
        links = nlohmann::json::object();
    }
    auto fill = [&](std::string& field, const char* key, const char* fallback) {
        // An address set before creation wins over both the file and the built-in one.
        if (!field.empty()) return;
        const auto it = links.find(key);
        // Only a key that is present but rejected is warned about; an absent one falls back
        // quietly.
        if (it != links.end() && IsAddressText(*it)) {
            field = it->get<std::string>();
            return;
        }
        if (it != links.end()) engine::Log::Warning("info", std::string(LINKS_FILE) + ": '" + key + "' is not an address; using the built-in one");
        field = fallback;
    };
    fill(howToPlayUrl, "howToPlayUrl", DEFAULT_HOW_TO_PLAY);
    fill(faqUrl, "faqUrl", DEFAULT_FAQ);
    fill(privacyPolicyUrl, "privacyPolicyUrl", DEFAULT_PRIVACY);
}

void InfoPanel::OpenAddress(const std::string& address) {
    PlayButtonSound();
    ParentalGate* askFirst = gate.Get();
    if (!askFirst) {
        engine::Log::Warning("info", "no parental gate to ask; the link stays closed");
        return;
    }
    // A name without a scheme is one of the game's own pages.
    const bool ownPage = address.find(':') == std::string::npos;
    askFirst->AskToOpen(ownPage ? "file://" + std::filesystem::absolute(GetRuntime().GetAssets().Root() / address).string() : address);
}

void InfoPanel::OnHowToPlay() { OpenAddress(howToPlayUrl); }
void InfoPanel::OnFAQ() { OpenAddress(faqUrl); }
void InfoPanel::OnPrivacy() { OpenAddress(privacyPolicyUrl); }

void InfoPanel::OnParentsCorner() {
    if (ParentsCorner* corner = ParentsCorner::Instance()) corner->OpenThroughGate();
    else engine::Log::Warning("info", "no parents' corner in this game");
}

void InfoPanel::OnLikeMe() {
    PlayButtonSound();
    // The provider is optional, and the routine starts with or without it.
    if (IRateUs* rateUs = GetRuntime().Get<IRateUs>()) rateUs->OpenRateUsDialog(true);
    StartRoutine(OnRatingApp());
}

engine::Routine InfoPanel::OnRatingApp() {
    // The review flow belongs to the phone's store; a desktop build has nothing to ask.
    engine::Log::Info("info", "the in-app review flow does not exist on a desktop; nothing to show");
    co_return;
}
