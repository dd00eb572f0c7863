/*
 * Turns a scroll view's continuous position into whole pages. Page positions are spread evenly
 * over 0..1, and drags, arrow buttons and SnapTo each pick one as a target. OnUpdate then glides
 * towards it frame by frame until it lands and the glide flag drops. A new drag clears both flags,
 * so the finger and a glide never steer the view together.
 */
#include "game/ui/layout/ScrollRectSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/ui/panels/ButtonSound.h"

namespace {

// Close enough to call the glide done; the last step lands on the target exactly.
constexpr float ARRIVED = 0.0005f;

float Glide(float from, float to, float factor) {
    // The clamp keeps a slow frame from overshooting: at speed 10, a 0.2 s frame gives factor 2,
    // cut to 1, which lands on the target.
    const float next = from + (to - from) * std::clamp(factor, 0.0f, 1.0f);
    return std::abs(next - to) < ARRIVED ? to : next;
}

}  // namespace

void ScrollRectSnap::OnStart() {
    scroll = Host().GetComponent<engine::ScrollRect>();
    if (scroll) {
        scroll->inertia = true;
        dragSub_ = scroll->onDrag.Listen(this, [this](const engine::PointerEventData&) { OnDrag(); });
        endDragSub_ = scroll->onEndDrag.Listen(this, [this](const engine::PointerEventData&) { DragEnd(); });
    }
    // Must come before AlignObjects below, which needs the points to find the page and their
    // count.
    BuildPoints();
    if (nextBtn) nextSub_ = nextBtn->onClick.Listen(this, [this] {
        PlayButtonSound();
        SnapToNext();
    });
    if (prevBtn) prevSub_ = prevBtn->onClick.Listen(this, [this] {
        PlayButtonSound();
        SnapToPrevious();
    });
    // A page asked for before this first frame keeps its arrows.
    AlignObjects(FindNearest(targetH, points), PageCount());
}

void ScrollRectSnap::BuildPoints() {
    points.clear();
    // One page needs no snapping: a single point and no step.
    if (screens < 2) {
        stepSize = 0.0f;
        points.push_back(0.0f);
        return;
    }
    // Five pages give a step of 0.25 and points 0, 0.25, 0.5, 0.75 and 1.
    stepSize = 1.0f / static_cast<float>(screens - 1);
    for (int i = 0; i < screens; ++i) points.push_back(stepSize * static_cast<float>(i));
}

void ScrollRectSnap::OnUpdate() {
    if (!scroll) return;
    const float factor = snapSpeed * static_cast<float>(GetRuntime().GetTime().DeltaTime());
    if (LerpH) {
        const float h = Glide(scroll->HorizontalNormalizedPosition(), targetH, factor);
        scroll->HorizontalNormalizedPosition(h);
        // Exact comparison works because Glide returns the target itself once it is close enough.
        if (h == targetH) LerpH = false;
    }
    if (LerpV) {
        const float v = Glide(scroll->VerticalNormalizedPosition(), targetV, factor);
        scroll->VerticalNormalizedPosition(v);
        if (v == targetV) LerpV = false;
    }
}

void ScrollRectSnap::OnDrag() {
    // Drag events repeat during a gesture; only the first records the start page, and DragEnd arms
    // this again.
    if (dragInit && scroll) {
        dragStartNearest = FindNearest(scroll->HorizontalNormalizedPosition(), points);
        dragInit = false;
    }
    LerpH = false;
    LerpV = false;
}

void ScrollRectSnap::DragEnd() {
    if (!scroll) {
        dragInit = true;
        return;
    }
    const glm::vec2 position = scroll->NormalizedPosition();
    const glm::vec2 velocity = scroll->Velocity();
    int i = FindNearest(position.x, points);
    // A flick counts only if the nearest page is still the starting one; a longer drag has already
    // changed page. With five pages, a drag from page 1 released at 0.3 with velocity.x -600
    // passes the cutoff of 400 and goes to page 2, at 0.5.
    if (i == dragStartNearest && velocity.x * velocity.x + velocity.y * velocity.y > inertiaCutoffMagnitude * inertiaCutoffMagnitude) {
        if (velocity.x < 0.0f)
            i = dragStartNearest + 1;
        else if (velocity.x > 1.0f)
            i = dragStartNearest - 1;
        i = std::clamp(i, 0, PageCount() - 1);
    }
    // At or beyond either end no glide starts and the arrows stay as they were.
    if (scroll->horizontal && snapInH && position.x > 0.0f && position.x < 1.0f) {
        StartGlideH(points[static_cast<std::size_t>(i)]);
        AlignObjects(i, PageCount());
    }
    if (scroll->vertical && snapInV && position.y > 0.0f && position.y < 1.0f) {
        targetV = points[static_cast<std::size_t>(i)];
        LerpV = true;
        scroll->StopMovement();
        AlignObjects(i, PageCount());
    }
    dragInit = true;
}

void ScrollRectSnap::SnapToNext() {
    if (!scroll) return;
    const float p = scroll->HorizontalNormalizedPosition();
    float target = p + stepSize;
    // With step 0.25 and tolerance 0.99 the limit is 1.2475: from 0.75 the sum 1.0 picks the last
    // page, while from 1.0 the sum 1.25 passes it and wraps or stays at the end.
    if (p + stepSize > 1.0f + stepSize * stepSizeTolerance) {
        target = wrapAround ? 0.0f : 1.0f;
    } else {
        const int i = FindNearest(p + stepSize, points);
        target = points[static_cast<std::size_t>(i)];
        AlignObjects(i, PageCount());
    }
    StartGlideH(target);
}

void ScrollRectSnap::SnapToPrevious() {
    if (!scroll) return;
    const float p = scroll->HorizontalNormalizedPosition();
    float target = p - stepSize;
    if (p - stepSize < 0.0f - stepSize * stepSizeTolerance) {
        target = wrapAround ? 1.0f : 0.0f;
    } else {
        const int i = FindNearest(p - stepSize, points);
        target = points[static_cast<std::size_t>(i)];
        AlignObjects(i, PageCount());
    }
    StartGlideH(target);
}

void ScrollRectSnap::SnapTo(int i) {
    // Asked before its first frame (a panel opened on a page at once): the pages are known already.
    if (points.empty()) BuildPoints();
    // BuildPoints leaves at least one point, so the clamp range is valid and any index lands on a
    // real page.
    const int page = std::clamp(i, 0, PageCount() - 1);
    StartGlideH(points[static_cast<std::size_t>(page)]);
    AlignObjects(page, PageCount());
}

void ScrollRectSnap::StartGlideH(float target) {
    targetH = target;
    LerpH = true;
    // The glide owns the position now; leftover fling speed would fight it.
    if (scroll) scroll->StopMovement();
}

void ScrollRectSnap::AlignObjects(int i, int length) {
    SetBtn(nextBtn.Get(), i < length - 1);
    SetBtn(prevBtn.Get(), i > 0);
}

void ScrollRectSnap::SetBtn(engine::Button* btn, bool enable) {
    if (btn) btn->Interactable(enable);
}

// An empty array gives 0, so callers that index with the result need the points built first.
int ScrollRectSnap::FindNearest(float f, const std::vector<float>& array) {
    int best = 0;
    float bestDistance = INFINITY;
    for (std::size_t k = 0; k < array.size(); ++k) {
        const float d = std::abs(array[k] - f);
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(k);
        }
    }
    return best;
}
