#include "game/scenes/music/NoteToggler.h"

#include "engine/ui/Button.h"
#include "game/scenes/music/MusicalScenePlayer.h"
#include "game/world/SpriteSwapper.h"

void NoteToggler::Toggle() {
    // A switch that is off flips nothing: no picture without the mode behind it.
    if (!Interactable()) return;
    if (SpriteSwapper* picture = spriteSwapper.Get()) picture->Toggle();
    if (MusicalScenePlayer* player = MusicalScenePlayer::Instance()) player->ToggleMusicMode();
}

void NoteToggler::SetInteractable(bool val) {
    if (engine::Button* button = slider.Get()) button->Interactable(val);
    value = 0;
}

bool NoteToggler::Interactable() const {
    const engine::Button* button = slider.Get();
    return button && button->Interactable();
}
