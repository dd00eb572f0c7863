/*
 * Counts the pieces that fell past the basket, shows the count, and at the limit ends the game for
 * the spawner first and then for the basket.
 */
#include "game/minigames/catchthefood/MissesScript.h"

#include <string>

#include "game/minigames/catchthefood/PlayerScript.h"
#include "game/minigames/catchthefood/SpawnScript.h"

namespace MiniGames::Games::CatchTheFood {

void MissesScript::GameStart() {
    misses = 0;
    Show();
}

void MissesScript::Show() {
    if (engine::Text* text = missesText.Get()) text->SetText(std::to_string(misses) + " / " + std::to_string(maxMissesAllowed));
}

void MissesScript::UpdateMisses() {
    // Pieces still on their way when the game ended are not misses.
    if (!Enabled()) return;
    ++misses;
    Show();
    if (misses != maxMissesAllowed) return;
    // With a limit of 5 the fifth miss gets here. Switching off first makes later calls to
    // UpdateMisses return before they count.
    Enabled(false);
    if (SpawnScript* spawner = SpawnScript::Instance()) spawner->GameOver();
    if (PlayerScript* basket = PlayerScript::Instance()) basket->GameOver();
}

}  // namespace MiniGames::Games::CatchTheFood
