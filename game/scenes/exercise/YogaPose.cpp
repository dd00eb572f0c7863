/*
 * Makes a chosen pose the yoga player's selected activity and at once asks to play it.
 */
#include "game/scenes/exercise/YogaPose.h"

#include "game/scenes/exercise/YogaScenePlayer.h"

void YogaPose::OnSelected() {
    NonConsumableObject::OnSelected();
    if (YogaScenePlayer* player = YogaScenePlayer::Instance()) {
        player->SetActivity(this);
        player->PlaySelectedActivity();
    }
}
