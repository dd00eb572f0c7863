/*
 * Gathers the collections that want a slot at creation, leaving out inactive ones, and hands them
 * to the slot bar at start, or logs that there is no bar.
 */
#include "game/economy/showcase/SceneItems.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/economy/showcase/VirutalIAPPanel.h"

void SceneItems::OnCreate() {
    for (BaseItemCollection* collection : Host().GetComponentsInChildren<BaseItemCollection>(false))
        if (collection->showAsIcon) allSceneItems.emplace_back(collection);
}

void SceneItems::OnStart() {
    VirutalIAPPanel* bar = VirutalIAPPanel::Instance();
    if (!bar) {
        engine::Log::Info("items", "no slot bar: the scene's items have no slots");
        return;
    }
    bar->ShowSlotsPanel(allSceneItems, defaultItemCollection.Get());
}
