#include "game/ui/flow/ActivitySceneInput.h"

#include "engine/core/Runtime.h"
#include "game/foundation/providers/IEatingScenePlayer.h"
#include "game/foundation/providers/IItemShowcase.h"
#include "game/foundation/providers/IRateUs.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/ui/panels/PanelManager.h"

void ActivitySceneInput::Execute() {
    MySceneManager* scenes = MySceneManager::Instance();
    // The loading cover is up: the next scene is on its way, and the cover is not for closing.
    if (scenes && scenes->isLoading) return;
    PanelManager* panels = PanelManager::Instance();
    IGenericPanelControl* top = panels ? panels->GetLastPanel() : nullptr;
    IGenericPanelControl* loader = Loader();
    if (top && top != loader) {
        panels->RemoveLastPanel();
        return;
    }
    // The rating request opens only over the bare scene.
    if (!top && (PutShowcaseAway() || OfferRating())) return;
    if (loader && !loader->IsOpen()) {
        loader->OpenPanel();
        return;
    }
    if (scenes) scenes->LoadScene(MySceneManager::HOME_SCENE, ActivityType::OTHERS, true);
    if (top) loader->ClosePanel();
}

bool ActivitySceneInput::PutShowcaseAway() {
    IItemShowcase* showcase = GetRuntime().Get<IItemShowcase>();
    if (!showcase || !showcase->IsShown()) return false;
    showcase->PutAway();
    return true;
}

bool ActivitySceneInput::OfferRating() {
    engine::Runtime& runtime = GetRuntime();
    IRateUs* rateUs = runtime.Get<IRateUs>();
    const bool eating = runtime.Get<IEatingScenePlayer>() != nullptr;
    if (eating || hasShownRateUs || !rateUs || !rateUs->CanStart()) return false;
    // The back press is used up by the request.
    rateUs->StartTask();
    hasShownRateUs = true;
    return true;
}
