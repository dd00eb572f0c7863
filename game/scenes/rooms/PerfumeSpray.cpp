/*
 * Using the perfume shows the item first, then plays "Spray", which leaves it in view.
 */
#include "game/scenes/rooms/PerfumeSpray.h"

#include "game/scenes/rooms/DressingScenePlayer.h"

void PerfumeSpray::OnSelected() {
    NonConsumableObject::OnSelected();
    Show();
    if (DressingScenePlayer* boy = DressingScenePlayer::Instance()) boy->PlayAnim("Spray");
}
