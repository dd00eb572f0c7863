/*
 * Looks up the menu audio provider on each call and plays its click.
 */
#include "game/ui/panels/ButtonSound.h"

#include "game/foundation/Provided.h"
#include "game/foundation/providers/IMenuAudio.h"

void PlayButtonSound() {
    if (IMenuAudio* sound = Provided<IMenuAudio>()) sound->PlayBtnAudio();
}
