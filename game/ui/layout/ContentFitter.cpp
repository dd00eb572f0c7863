/*
 * Works in two steps around a wait: first it collects the active pages and measures the content,
 * then at the end of the frame it sizes and places them.
 */
#include "game/ui/layout/ContentFitter.h"

#include "engine/core/GameObject.h"

void ContentFitter::OnCreate() { StartRoutine(Resize()); }

engine::Routine ContentFitter::Resize() {
    if (!contentPanel) contentPanel = Host().GetComponent<engine::RectTransform>();
    if (!contentPanel) co_return;
    screens.clear();
    for (engine::Transform* child : HostTransform().Children()) {
        auto* page = child->Owner().GetComponent<engine::RectTransform>();
        if (!page || !child->Owner().ActiveSelf()) continue;
        page->anchorMin = page->anchorMax = glm::vec2(0.5f);
        screens.emplace_back(page);
    }
    // Measured before the anchors change, because a stretched rectangle takes its size from them.
    // With both anchors at the centre, sizeDelta is the whole size.
    const glm::vec2 size = contentPanel->Size();
    contentPanel->anchorMin = contentPanel->anchorMax = glm::vec2(0.5f);
    contentPanel->sizeDelta = size;

    // The pages may still be filled in this frame by their own builders; place them after.
    co_await engine::EndOfFrame();
    // The content may have gone during the wait.
    if (!contentPanel) co_return;
    const float w = size.x;
    const float n = static_cast<float>(screens.size());
    contentPanel->sizeDelta = glm::vec2(w * n, size.y);
    float k = 0.0f;
    for (const auto& page : screens) {
        if (page) {
            page->sizeDelta = size;
            // Three pages of width 1280 make the content 3840 wide, with centres at -1280, 0 and
            // 1280. A page that has gone keeps its empty slot.
            page->anchoredPosition = glm::vec2(w * 0.5f - w * n * 0.5f + w * k, 0.0f);
        }
        k += 1.0f;
    }
}
