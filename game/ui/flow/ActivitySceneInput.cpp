/*
 * Decides what one back press does in an activity scene, taking the first choice that applies. The
 * loader is the panel handed to BackPress by MySceneManager::OpenActivity.
 */
#include "game/ui/flow/ActivitySceneInput.h"

#include "engine/core/Runtime.h"
#include "game/foundation/providers/IEatingScenePlayer.h"
#include "game/foundation/providers/IRateUs.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/ui/panels/PanelManager.h"

void ActivitySceneInput::Execute() {
    engine::Runtime& runtime = GetRuntime();
    IRateUs* rateUs = runtime.Get<IRateUs>();
    const bool eating = runtime.Get<IEatingScenePlayer>() != nullptr;
    if (!eating && !hasShownRateUs && rateUs && rateUs->CanStart()) {
        // The back press is used up by the request.
        rateUs->StartTask();
        hasShownRateUs = true;
        return;
    }

    PanelManager* panels = PanelManager::Instance();
    IGenericPanelControl* top = panels ? panels->GetLastPanel() : nullptr;
    IGenericPanelControl* loader = Loader();
    // The loader is not removed here even when it is on top, so that press falls through to the
    // branch that goes home.
    if (top && top != loader) {
        panels->RemoveLastPanel();
    } else if (loader && loader->IsOpen()) {
        if (MySceneManager* scenes = MySceneManager::Instance()) scenes->LoadScene(MySceneManager::HOME_SCENE, ActivityType::OTHERS, true);
        // At this point top is either the loader or null.
        if (top) loader->ClosePanel();
    } else if (loader) {
        loader->OpenPanel();
    }
}
