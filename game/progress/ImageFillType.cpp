/*
 * Passes a fill value on to an engine image, looked up on its own object at creation unless one
 * was set before.
 */
#include "game/progress/ImageFillType.h"

#include "engine/core/GameObject.h"

void ImageFillType::OnCreate() {
    if (!image) image = Host().GetComponent<engine::Image>();
}

void ImageFillType::UpdateUI(float val) {
    if (engine::Image* i = image.Get()) i->FillAmount(val);
}
