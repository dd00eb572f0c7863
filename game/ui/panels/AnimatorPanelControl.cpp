#include "game/ui/panels/AnimatorPanelControl.h"

#include "engine/anim/Animator.h"

void AnimatorPanelControl::OpenPanel() {
    if (anim) anim->SetBool(OPEN, true);
}

void AnimatorPanelControl::ClosePanel() {
    if (anim) anim->SetBool(OPEN, false);
}

bool AnimatorPanelControl::IsOpen() const { return anim && anim->GetBool(OPEN); }
