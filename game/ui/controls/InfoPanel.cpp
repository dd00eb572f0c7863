#include "game/ui/controls/InfoPanel.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/ui/controls/ControlLinks.h"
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

void InfoPanel::OnLikeMe() {
    PlayButtonSound();
    if (const auto& open = ControlLinks::Hooks().OpenRateUsDialog) open(true);
    StartRoutine(OnRatingApp());
}

engine::Routine InfoPanel::OnRatingApp() {
    // The review flow belongs to the phone's store; a desktop build has nothing to ask.
    engine::Log::Info("info", "the in-app review flow does not exist on a desktop; nothing to show");
    co_return;
}
