/*
 * Opens and closes a panel in one of two ways, chosen anew on each call. A usable animator gets
 * its OPEN parameter set and is also asked for the state; otherwise the object is scaled to 1 or 0
 * and open_ remembers the state.
 */
#include "game/ui/panels/AnimatorPanelControl.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

AnimatorPanelControl::AnimatorPanelControl(engine::Ref<engine::Animator> animator) : anim(std::move(animator)) {
    // Without animation nothing else would hide the panel at first, so it is closed here.
    if (!Animated()) ShowAtOnce(false);
}

bool AnimatorPanelControl::Animated() const {
    // The parameter alone is not enough: a controller with no states or channels would accept the
    // flag but move nothing.
    if (!anim || !anim->HasParameter(OPEN)) return false;
    const auto& controller = anim->Controller();
    return !controller->states.empty() && !controller->channels.empty();
}

void AnimatorPanelControl::ShowAtOnce(bool open) {
    open_ = open;
    if (anim) anim->Host().transform.LocalScale({open ? 1.0f : 0.0f, open ? 1.0f : 0.0f, 1.0f});
}

void AnimatorPanelControl::OpenPanel() {
    if (Animated()) anim->SetBool(OPEN, true);
    else ShowAtOnce(true);
}

void AnimatorPanelControl::ClosePanel() {
    if (Animated()) anim->SetBool(OPEN, false);
    else ShowAtOnce(false);
}

bool AnimatorPanelControl::IsOpen() const { return Animated() ? anim->GetBool(OPEN) : open_; }
