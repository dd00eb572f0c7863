/*
 * Runs delayed callbacks as routines on the caller's component and lays out child rectangles in a
 * row.
 */
#include "game/foundation/ExtensionHelper.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace {
// The callback is taken by value so that the suspended routine owns it; a reference could dangle
// by the time it is called.
engine::Routine EndOfFrames(std::function<void()> act, int i) {
    for (int k = 0; k < i; ++k) co_await engine::EndOfFrame();
    if (act) act();
}

engine::Routine AfterSeconds(std::function<void()> act, float i) {
    co_await engine::Seconds(i);
    if (act) act();
}
}  // namespace

void ExtensionHelper::WaitForEndOfFrameCaller(engine::Component& caller, std::function<void()> act, int i) {
    caller.StartRoutine(EndOfFrames(std::move(act), i));
}

void ExtensionHelper::WaitForSecondsCaller(engine::Component& caller, std::function<void()> act, float i) {
    caller.StartRoutine(AfterSeconds(std::move(act), i));
}

void ExtensionHelper::AlignItems(engine::RectTransform& parent, float minGap) {
    std::vector<engine::RectTransform*> items;
    for (engine::RectTransform* r : parent.Host().GetComponentsInChildren<engine::RectTransform>(false))
        if (r != &parent) items.push_back(r);
    float sum = 0.0f;
    std::vector<float> widths;
    for (engine::RectTransform* r : items) {
        r->pivot = {0.5f, 0.5f};
        // Anchored to the parent's left edge with a centred pivot, so the x set below is the
        // item's centre measured from that edge.
        r->anchorMin = r->anchorMax = {0.0f, 0.5f};
        widths.push_back(r->Size().x);
        sum += widths.back();
    }
    const float width = parent.Size().x;
    if (width < sum) parent.sizeDelta.x += sum + 2.0f * minGap - width;
    // The row starts from the width the parent had before it was widened.
    float x = (width - sum) * 0.5f - minGap * 0.5f;
    // x is the left edge of the next item. Parent 400, two items of 100, gap 20: x starts at 90,
    // giving centres 140 and 260.
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->anchoredPosition = {x + widths[i] * 0.5f, items[i]->anchoredPosition.y};
        x += widths[i] + minGap;
    }
}
