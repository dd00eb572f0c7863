/*
 * Wipes the game's progress in one pass: the stored game data, the coins, the score, then the
 * activities and levels where they are provided, followed by a single save and a reload of the
 * home scene.
 */
#include "game/ui/parents/StartAgain.h"

#include "engine/core/Runtime.h"
#include "engine/storage/WalletStore.h"
#include "game/foundation/CoinCollector.h"
#include "game/foundation/LocalStorage.h"
#include "game/foundation/providers/IActivitiesPanel.h"
#include "game/foundation/providers/ILevels.h"
#include "game/ui/flow/MySceneManager.h"

void StartAgain::Run(engine::Runtime& runtime) {
    LocalStorage::ResetGame();
    engine::WalletStore::For(runtime).SetBalance(engine::WalletStore::COINS, 0);
    CoinCollector::ResetScore();
    if (IActivitiesPanel* activities = runtime.Get<IActivitiesPanel>()) {
        activities->ResetAllValues();
        activities->SaveStartValues();
    }
    if (ILevels* levels = runtime.Get<ILevels>()) levels->StartAgain();
    // Saved after all the resets and before the scene loads, so that the room starts from the
    // wiped state.
    LocalStorage::Save();
    runtime.GetTrace().Write("start_again");
    if (MySceneManager* scenes = MySceneManager::Instance()) scenes->LoadScene(MySceneManager::HOME_SCENE, ActivityType::OTHERS, true);
}
