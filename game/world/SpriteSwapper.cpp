/*
 * Chooses the path by isEnabled at the start and after each toggle; a component that cannot swap
 * pictures is left alone.
 */
#include "game/world/SpriteSwapper.h"

#include "engine/core/SpriteSwappable.h"

void SpriteSwapper::OnStart() { Apply(); }

void SpriteSwapper::Toggle() {
    isEnabled = !isEnabled;
    Apply();
}

void SpriteSwapper::Apply() {
    if (auto* swappable = dynamic_cast<engine::SpriteSwappable*>(image.Get()))
        swappable->SpritePath(isEnabled ? enabledSprite : disabledSprite);
}
