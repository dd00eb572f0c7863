#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

/// Makes the scroll view on its object stop on whole pages and drives its previous/next
/// buttons. On its first frame it binds itself to the view's drag events and to the buttons
/// (with their click sound), so scenes need not bind them again.
class ScrollRectSnap : public engine::Component {
public:
    /// Number of pages.
    int screens = 1;
    /// How fast the view glides to its target (lerp factor per second).
    float snapSpeed = 10.0f;
    /// Release speed (canvas units per second) above which a drag flips to the neighbouring page.
    float inertiaCutoffMagnitude = 400.0f;
    bool snapInH = true;
    bool snapInV = true;
    /// Past the last page comes the first, before the first the last.
    bool wrapAround = false;
    engine::Ref<engine::Button> nextBtn;
    engine::Ref<engine::Button> prevBtn;
    float stepSizeTolerance = 0.99f;

    // Pager state (public so the activity groups can look at it).
    /// Page positions, normalised 0..1.
    std::vector<float> points;
    float stepSize = 0.0f;
    engine::Ref<engine::ScrollRect> scroll;
    bool LerpH = false;
    bool LerpV = false;
    float targetH = 0.0f;
    float targetV = 0.0f;
    bool dragInit = true;
    int dragStartNearest = 0;

    /// Bound to the view's drag: remembers the start page of a gesture and stops the glides.
    void OnDrag();
    /// Bound to the end of the drag: snaps to the nearest page, or one page on in a fast flick.
    void DragEnd();
    void SnapToNext();
    void SnapToPrevious();
    /// Glides horizontally to page i.
    void SnapTo(int i);
    /// Next usable below the last page, previous above the first.
    void AlignObjects(int i, int length);
    static void SetBtn(engine::Button* btn, bool enable);
    /// Index of the element closest to f; the lower one on a tie.
    static int FindNearest(float f, const std::vector<float>& array);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void BuildPoints();
    void StartGlideH(float target);
    int PageCount() const { return static_cast<int>(points.size()); }

    engine::ScopedSubscription dragSub_, endDragSub_, nextSub_, prevSub_;
};
