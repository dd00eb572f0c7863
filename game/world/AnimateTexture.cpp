/*
 * Advances the offset by speed units a second in fixed steps and wraps it at the picture's width.
 * Without a sprite renderer it does nothing.
 */
#include "game/world/AnimateTexture.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"

void AnimateTexture::OnStart() {
    renderer_ = Host().GetComponent<engine::SpriteRenderer>();
    if (!renderer_) return;
    if (renderer_->material.mainTexture)
        width_ = static_cast<float>(renderer_->material.mainTexture->Width());
    else
        width_ = renderer_->LocalSize().x * renderer_->pixelsPerUnit;
}

void AnimateTexture::OnFixedUpdate() {
    if (!renderer_) return;
    val += static_cast<float>(GetRuntime().GetTime().FixedDeltaTime()) * static_cast<float>(speed);
    // Keeping the remainder avoids a jump: at width 256, an offset of 257 becomes 1.
    if (width_ > 0.0f && val >= width_) val = std::fmod(val, width_);
    renderer_->material.mainTextureOffset = {val, 0.0f};
}
