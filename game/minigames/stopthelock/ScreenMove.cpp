/*
 * Slides its own RectTransform along x by the canvas's width over several frames, with isMoving
 * raised for the whole run, the settling pause included.
 */
#include "game/minigames/stopthelock/ScreenMove.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace MiniGames::Games::StopTheLock {

engine::Routine ScreenMove::Move(bool startAnim) {
    isMoving = true;
    engine::RectTransform* rect = Host().GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    const float width = canvas ? canvas->Size().x : 0.0f;
    const float from = startAnim ? width : 0.0f;
    const float to = startAnim ? 0.0f : -width;
    const engine::Time& clock = GetRuntime().GetTime();
    double elapsed = 0.0;
    while (rect) {
        elapsed += clock.DeltaTime();
        // On a canvas 1280 wide, halfway through a slide in (0.15 s of 0.3) x is 640. The loop
        // ends only after a frame with t clamped to 1, so the end position is exact.
        const float t = std::clamp(static_cast<float>(elapsed / SLIDE_SECONDS), 0.0f, 1.0f);
        rect->anchoredPosition.x = from + (to - from) * t;
        if (elapsed > SLIDE_SECONDS) break;
        co_await engine::NextFrame();
    }
    co_await engine::Seconds(SETTLE_SECONDS);
    isMoving = false;
}

}  // namespace MiniGames::Games::StopTheLock
