#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/ui/gate/ParentalGate.h"
#include "game/ui/panels/BasePanel.h"

/// The information panel: how to play, questions and answers, privacy policy, and a request
/// to rate the game. Its addresses come from config/links.json (built-in ones when missing):
/// a web address, or the name of one of the game's own pages below the assets folder. Every
/// link asks the parental gate first.
class InfoPanel : public BasePanel<InfoPanel> {
public:
    static constexpr const char* LINKS_FILE = "config/links.json";
    static constexpr const char* DEFAULT_HOW_TO_PLAY = "help/how-to-play.html";
    static constexpr const char* DEFAULT_FAQ = "help/questions.html";
    static constexpr const char* DEFAULT_PRIVACY = "help/privacy.html";

    /// Switched on and off to show the panel, with its backdrop picture.
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::Component> image;
    /// Asked before any link opens; without it no link opens.
    engine::Ref<ParentalGate> gate;
    /// Empty ones are filled from the links file when the panel is created.
    std::string howToPlayUrl;
    std::string faqUrl;
    std::string privacyPolicyUrl;

    InfoPanel() { Initialize(this); }

    void OnHowToPlay();
    void OnFAQ();
    void OnPrivacy();
    /// Opens the rating dialog, then the store's review flow.
    void OnLikeMe();
    /// The parents' corner, behind the parental gate.
    void OnParentsCorner();
    /// The store's in-app review flow; there is none on a desktop.
    engine::Routine OnRatingApp();

protected:
    void OnCreate() override;
    void SetPanel() override;

private:
    void LoadLinks();
    void OpenAddress(const std::string& address);
};
