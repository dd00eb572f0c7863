#include "game/ui/panels/ButtonSound.h"

#include "game/ui/panels/IButtonSound.h"
#include "game/ui/panels/LinkSlot.h"

void PlayButtonSound() {
    if (IButtonSound* sound = LinkSlot<IButtonSound>::Get()) sound->PlayBtnAudio();
}
