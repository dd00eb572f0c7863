/*
 * Fits a picture to the frame and then lets the child pinch and drag it. Both gestures work on the
 * host's rectangle: OnUpdate changes its size and OnLateUpdate its position, the latter limited by
 * the current size. ResizeAndApply sets the base for both, initialSize for the pinch limits and
 * maxMoveForSize for the drag speed, so it has to run before the gestures mean anything.
 */
#include "game/scenes/photo/CapturedImage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/photo/Polaroid.h"
#include "game/ui/panels/ButtonSound.h"

namespace {
// The sensitivity fields are divided by these, so a field at its default gives a factor of 1.
constexpr float DEFAULT_SCALE_SENSIVITY = 2.0f;
constexpr float DEFAULT_MOVE_SENSIVITY = 10.0f;
}  // namespace

void CapturedImage::ResizeAndApply(std::shared_ptr<engine::Texture> texture) {
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return;
    const auto width = static_cast<float>(texture->Width());
    const auto height = static_cast<float>(texture->Height());
    glm::vec2 size;
    // A 1280 x 720 picture gets ratio 1.78 and a size of about 1067 x 600, and maxMoveForSize
    // becomes about 178. A square one takes the other branch with ratio 1.
    if (width > height) {
        ratio = width / height;
        size = {minSize * ratio, minSize};
    } else {
        ratio = height / width;
        size = {minSize, minSize * ratio};
    }
    if (rawImage) {
        rawImage->texture = std::move(texture);
        rawImage->Enabled(true);
    }
    if (auto* rect = Host().GetComponent<engine::RectTransform>()) {
        rect->sizeDelta = size;
        rect->anchoredPosition = {0.0f, 0.0f};
    }
    maxMoveForSize = std::max(size.x, size.y) / minSize * movementPerDistance;
    initialSize = size;
}

void CapturedImage::ReplacePicture(std::shared_ptr<engine::Texture> texture) {
    // Equal dimensions keep the child's pinching and dragging. The first picture, or one of
    // another size, starts over in ResizeAndApply.
    if (rawImage && rawImage->texture && texture && texture->Width() == rawImage->texture->Width() &&
        texture->Height() == rawImage->texture->Height())
        rawImage->texture = std::move(texture);
    else
        ResizeAndApply(std::move(texture));
}

void CapturedImage::ChangePolaroid(Polaroid& polaroid) {
    PlayButtonSound();
    engine::GameObject* window = polaroid.parent.Get();
    if (!window) return;
    Host().transform.SetParent(&window->transform, false);
    if (auto* rect = Host().GetComponent<engine::RectTransform>()) rect->anchoredPosition = {0.0f, 0.0f};
}

void CapturedImage::Pinch(float scale) {
    auto* rect = Host().GetComponent<engine::RectTransform>();
    if (!rect || scale == 1.0f || !std::isfinite(scale) || scale <= 0.0f) return;
    const glm::vec2 size = rect->sizeDelta * scale;
    // The limits come from initialSize, not the current size, so repeated pinches can't add up
    // past them: 800 x 600 stays between 400 x 300 and 2400 x 1800.
    rect->sizeDelta = glm::clamp(size, initialSize * MIN_SCALE, initialSize * MAX_SCALE);
    maxMoveForSize = std::max(rect->sizeDelta.x, rect->sizeDelta.y) / minSize * movementPerDistance;
}

void CapturedImage::Drag(glm::vec2 movement) {
    auto* rect = Host().GetComponent<engine::RectTransform>();
    if (!rect) return;
    const glm::vec2 reach = rect->sizeDelta * MAX_MOVE;
    // A bigger photo moves further for the same finger movement, as if it stood deeper.
    const glm::vec2 moved = rect->anchoredPosition + movement * (maxMoveForSize / movementPerDistance) * (moveSensivity / DEFAULT_MOVE_SENSIVITY);
    // OnLateUpdate calls this even when nothing moved, so a photo pinched smaller is pulled back
    // into its shorter reach. At 800 x 600 that reach is 200 across and 150 up or down.
    rect->anchoredPosition = glm::clamp(moved, -reach, reach);
}

glm::vec2 CapturedImage::Size() const {
    const auto* rect = Host().GetComponent<engine::RectTransform>();
    return rect ? rect->sizeDelta : glm::vec2(0.0f);
}

glm::vec2 CapturedImage::Position() const {
    const auto* rect = Host().GetComponent<engine::RectTransform>();
    return rect ? rect->anchoredPosition : glm::vec2(0.0f);
}

void CapturedImage::OnUpdate() {
    const engine::InputSystem* input = engine::InputSystem::Find();
    if (!input || !HasPicture()) return;
    // The sensitivity acts as an exponent, so a scale of 1 stays 1 at any setting. At 2 a spread
    // of 1.1 passes unchanged, at 4 it becomes 1.21.
    Pinch(std::pow(input->PinchScale(), scaleSensivity / DEFAULT_SCALE_SENSIVITY));
}

void CapturedImage::OnLateUpdate() {
    if (!HasPicture()) return;
    Drag(PointerMovement());
}

glm::vec2 CapturedImage::PointerMovement() {
    const engine::InputSystem* input = engine::InputSystem::Find();
    const engine::Transform* parent = HostTransform().Parent();
    const auto* window = parent ? parent->Owner().GetComponent<engine::RectTransform>() : nullptr;
    if (!input || !window) return glm::vec2(0.0f);
    const glm::vec2 pointer = input->PointerPosition();
    glm::vec2 last = std::exchange(lastPointer_, pointer);
    if (input->PointerPressed()) {
        // Only the press decides whether a drag begins, so one begun in the window goes on outside
        // it. Setting `last` to the pointer makes the mouse's first movement zero instead of a
        // jump.
        dragging_ = window->ContainsScreenPoint(pointer);
        last = pointer;
    }
    if (!input->PointerHeld() && input->TouchCount() == 0) dragging_ = false;
    if (!dragging_) return glm::vec2(0.0f);
    // Fingers move together when two pinch; the mouse is the pointer alone.
    const glm::vec2 screenDelta = input->TouchCount() > 0 ? input->AverageTouchDelta() : pointer - last;
    // Both ends are converted and then subtracted, so the window's position cancels out and only
    // its scale affects the movement.
    return window->ScreenToLocal(pointer) - window->ScreenToLocal(pointer - screenDelta);
}
