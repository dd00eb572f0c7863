#include "game/minigames/common/PlayAreaFit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

float PlayAreaFit::ScaleFor(glm::vec2 canvas) const {
    const engine::RectTransform* rect = area.Get();
    if (!rect || rect->sizeDelta.x <= 0.0f || rect->sizeDelta.y <= 0.0f) return 1.0f;
    // The area is placed from the canvas centre; it may grow until an edge meets the top strip or a margin.
    const glm::vec2 half = rect->sizeDelta * 0.5f;
    const float centreY = rect->anchoredPosition.y;
    const float across = (canvas.x * 0.5f - margin) / half.x;
    const float up = (canvas.y * 0.5f - topStrip - centreY) / half.y;
    const float down = (canvas.y * 0.5f - margin + centreY) / half.y;
    return std::max(std::min({across, up, down}), 0.1f);
}

void PlayAreaFit::OnLateUpdate() {
    engine::RectTransform* rect = area.Get();
    const engine::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    if (!canvas) return;
    const float scale = ScaleFor(canvas->Size());
    rect->HostTransform().LocalScale({scale, scale, 1.0f});
}
