/*
 * Links a shop instrument to the room's player and to its keyboard panel. Both methods look their
 * partners up at the moment of the call and do nothing with one that is absent.
 */
#include "game/scenes/music/MusicInstrumet.h"

#include "engine/ui/RectTransform.h"
#include "game/scenes/music/InstrumentKey.h"
#include "game/scenes/music/MusicalScenePlayer.h"
#include "game/scenes/music/PlayInstrument.h"
#include "game/ui/controls/HelperManager.h"

// The base call must come first: PlaySelectedActivity checks IsPurchased and would start the
// purchase again for an item not yet recorded. It plays the player's selected item, which is not
// passed from here.
void MusicInstrumet::OnPurchase() {
    NonConsumableObject::OnPurchase();
    if (MusicalScenePlayer* player = MusicalScenePlayer::Instance()) player->PlaySelectedActivity();
}

void MusicInstrumet::ShowHelper() {
    PlayInstrument* holder = PlayInstrument::Instance();
    HelperManager* helper = HelperManager::Instance();
    engine::RectTransform* panel = holder ? holder->GetInstrument(PurchasedID()) : nullptr;
    if (!panel || !helper) return;
    const std::vector<InstrumentKey*> keys = panel->Host().GetComponentsInChildren<InstrumentKey>(true);
    if (keys.size() >= 2)
        helper->ShowHelper(keys[0]->HostTransform(), keys[1]->HostTransform(), panel);
    else if (keys.size() == 1)
        helper->ShowHelper(keys[0]->HostTransform(), panel);
}
