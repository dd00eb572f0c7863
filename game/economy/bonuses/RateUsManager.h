#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/providers/IRateUs.h"
#include "game/ui/gate/ParentalGate.h"

/// The rating request of the run (its IRateUs). A desktop has no in-app review: the answer is
/// recorded, and rating opens the game's page, only once a grown-up has passed the parental
/// gate. The page comes from "rateUrl" in config/links.json: a web address, or one of the
/// game's own pages below the assets folder.
class RateUsManager : public Singleton<RateUsManager>, public IRateUs {
public:
    static constexpr const char* LINKS_FILE = "config/links.json";
    static constexpr const char* DEFAULT_RATE_PAGE = "help/rate.html";

    /// Asked before the page opens; without it the page stays closed.
    engine::Ref<ParentalGate> gate;
    /// Filled from the links file when empty.
    std::string rateUrl;

    RateUsManager() { Initialize(this); }

    bool CanStart() override;
    void StartTask() override;
    /// `openDirectly` (the info panel's "like me"): rated at once. Else the dialog: "rate now"
    /// records the rating, any other answer puts the request off. Rating asks a grown-up to
    /// open the page.
    void OpenRateUsDialog(bool openDirectly) override;

protected:
    void OnCreate() override;

private:
    void Rate();
    void LoadRateUrl();
};
