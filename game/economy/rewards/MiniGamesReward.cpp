/*
 * Offers the mini-games task only while the runtime provides a wall, looked up afresh on each
 * call; starting it just opens that wall.
 */
#include "game/economy/rewards/MiniGamesReward.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/foundation/providers/IMiniGamesWall.h"

bool MiniGamesReward::IsTaskAvailable() { return GetRuntime().Get<IMiniGamesWall>() != nullptr; }

void MiniGamesReward::StartTask() {
    if (IMiniGamesWall* wall = GetRuntime().Get<IMiniGamesWall>()) {
        wall->OpenPanel();
        return;
    }
    engine::Log::Info("rewards", "the mini games are not in this game yet; nothing opens");
}
