#include "game/ui/controls/InfoPanel.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/services/AddressOpener.h"
#include "game/foundation/providers/IRateUs.h"
#include "game/ui/panels/ButtonSound.h"
#include "game/ui/panels/DeactivatePanelControl.h"

void InfoPanel::OnCreate() {
    LoadLinks();
    BasePanel<InfoPanel>::OnCreate();
}

void InfoPanel::SetPanel() { panelControl = std::make_unique<DeactivatePanelControl>(Panel.Get(), image.Get()); }

void InfoPanel::LoadLinks() {
    nlohmann::json links = nlohmann::json::object();
    if (auto file = GetRuntime().GetAssets().Resolve(LINKS_FILE)) {
        std::ifstream in(*file);
        links = nlohmann::json::parse(in, nullptr, false);
        if (!links.is_object()) {
            engine::Log::Warning("info", std::string(LINKS_FILE) + " is not readable; using the built-in addresses");
            links = nlohmann::json::object();
        }
    }
    auto fill = [&](std::string& field, const char* key, const char* fallback) {
        if (!field.empty()) return;
        auto it = links.find(key);
        field = it != links.end() && it->is_string() && !it->get<std::string>().empty() ? it->get<std::string>()
                                                                                       : std::string(fallback);
    };
    fill(howToPlayUrl, "howToPlayUrl", DEFAULT_HOW_TO_PLAY);
    fill(faqUrl, "faqUrl", DEFAULT_FAQ);
    fill(privacyPolicyUrl, "privacyPolicyUrl", DEFAULT_PRIVACY);
}

void InfoPanel::OpenAddress(const std::string& address) {
    PlayButtonSound();
    engine::AddressOpener::For(GetRuntime()).Open(address);
}

void InfoPanel::OnHowToPlay() { OpenAddress(howToPlayUrl); }
void InfoPanel::OnFAQ() { OpenAddress(faqUrl); }
void InfoPanel::OnPrivacy() { OpenAddress(privacyPolicyUrl); }

void InfoPanel::OnLikeMe() {
    PlayButtonSound();
    if (IRateUs* rateUs = GetRuntime().Get<IRateUs>()) rateUs->OpenRateUsDialog(true);
    StartRoutine(OnRatingApp());
}

engine::Routine InfoPanel::OnRatingApp() {
    // The review flow belongs to the phone's store; a desktop build has nothing to ask.
    engine::Log::Info("info", "the in-app review flow does not exist on a desktop; nothing to show");
    co_return;
}
