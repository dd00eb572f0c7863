/*
 * Passes the shop's calls on to the player: showing a toy makes it his activity, and selecting it
 * starts the play or the purchase.
 */
#include "game/scenes/rooms/PlayroomToy.h"

#include "game/scenes/rooms/PlayroomScenePlayer.h"

void PlayroomToy::Show() {
    NonConsumableObject::Show();
    if (PlayroomScenePlayer* boy = PlayroomScenePlayer::Instance()) boy->SetActivity(this);
}

void PlayroomToy::OnSelected() {
    NonConsumableObject::OnSelected();
    if (PlayroomScenePlayer* boy = PlayroomScenePlayer::Instance()) boy->PlaySelectedActivity();
}
