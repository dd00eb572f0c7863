/*
 * Runs the builder once for each listed place that still exists.
 */
#include "game/world/AnimationSprite.h"

void AnimationSprite::OnStart() {
    if (!spriteAnim) return;
    for (const auto& place : transforms)
        if (engine::GameObject* parent = place.Get()) spriteAnim(*parent);
}
