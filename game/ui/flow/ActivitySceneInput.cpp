#include "game/ui/flow/ActivitySceneInput.h"

#include "game/ui/panels/PanelManager.h"

ActivitySceneInput::RateUsTaskHooks& ActivitySceneInput::RateUsTask() {
    static RateUsTaskHooks task;
    return task;
}

ActivitySceneInput::Services& ActivitySceneInput::Hooks() {
    static Services services;
    return services;
}

void ActivitySceneInput::Execute() {
    Services& s = Hooks();
    RateUsTaskHooks& rateUs = RateUsTask();
    const bool eating = s.IsEatingScene && s.IsEatingScene();
    if (!eating && !hasShownRateUs && rateUs.CanStart && rateUs.CanStart()) {
        // The back press is used up by the request.
        if (rateUs.StartTask) rateUs.StartTask();
        hasShownRateUs = true;
        return;
    }

    PanelManager* panels = PanelManager::Instance();
    IGenericPanelControl* top = panels ? panels->GetLastPanel() : nullptr;
    IGenericPanelControl* loader = Loader;
    if (top && top != loader) {
        panels->RemoveLastPanel();
    } else if (loader && loader->IsOpen()) {
        if (s.LoadHome) s.LoadHome();
        if (top) loader->ClosePanel();
    } else if (loader) {
        loader->OpenPanel();
    }
}
