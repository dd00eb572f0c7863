/*
 * Answers a back press in an activity scene with the first step that applies: the rate-us request,
 * removing the top panel, going home from the open loader, or opening the loader. The outside
 * calls go through hooks, and an unset hook is skipped.
 */
#include "game/foundation/ActivitySceneInput.h"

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

    IGenericPanelControl* top = s.GetLastPanel ? s.GetLastPanel() : nullptr;
    IGenericPanelControl* loader = Loader;
    const bool loaderOpen = loader && s.IsOpen && s.IsOpen(loader);
    // The loader on top of the stack is left to the next branches, as it leads home.
    if (top && top != loader) {
        if (s.RemoveLastPanel) s.RemoveLastPanel();
    } else if (loaderOpen) {
        if (s.LoadHome) s.LoadHome();
        // Here `top` is either the loader or null; with null the loader is open but not listed,
        // and is not closed.
        if (top && s.ClosePanel) s.ClosePanel(loader);
    } else if (loader && s.OpenPanel) {
        s.OpenPanel(loader);
    }
}
