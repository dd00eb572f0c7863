/*
 * Switches the animator's "Rec" flag on and off; without an animator both calls do nothing.
 */
#include "game/ui/controls/RecordButton.h"

#include "game/ui/panels/ButtonSound.h"

void RecordButton::StartRec() {
    if (engine::Animator* a = anim.Get()) a->SetBool("Rec", true);
}

void RecordButton::StopRec() {
    if (engine::Animator* a = anim.Get()) a->SetBool("Rec", false);
}

void RecordButton::OpenRecordPanel() { PlayButtonSound(); }
