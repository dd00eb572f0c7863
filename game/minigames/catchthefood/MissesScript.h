#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/foundation/Singleton.h"

namespace MiniGames::Games::CatchTheFood {

/// The misses so far and the most allowed, shown as "2 / 5"; the last one allowed ends the game.
class MissesScript : public Singleton<MissesScript> {
public:
    engine::Ref<engine::Text> missesText;
    int misses = 0;
    int maxMissesAllowed = 5;

    MissesScript() { Initialize(this); }

    void GameStart();
    void UpdateMisses();

private:
    void Show();
};

}  // namespace MiniGames::Games::CatchTheFood
