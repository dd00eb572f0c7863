/*
 * Plays the button sound and loads the active scene again, skipping the load when there is no
 * MySceneManager.
 */
#include "game/minigames/tumbledown/Reset.h"

#include "game/ui/flow/MySceneManager.h"
#include "game/ui/panels/ButtonSound.h"

namespace MiniGames::Games::TumbleDown {

void Reset::Restart() {
    PlayButtonSound();
    if (MySceneManager* scenes = MySceneManager::Instance()) scenes->LoadScene(scenes->GetActiveScene(), ActivityType::OTHERS, true);
}

}  // namespace MiniGames::Games::TumbleDown
