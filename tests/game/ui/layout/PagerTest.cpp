/*
 * Checks the sideways pager and the layout of its pages. The fixture builds a scroll view with two
 * arrow buttons and runs one frame; the tests then move it by arrow, by chosen page or by drag,
 * and let the glide run out before reading the position. Positions are normalized: 0 is the first
 * page and 1 the last. The tests after the fixture's own check the nearest-page search by itself,
 * and the fitter that sizes the content and places the visible pages.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TestRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/layout/ContentFitter.h"
#include "game/ui/layout/ScrollRectSnap.h"

namespace {

constexpr glm::vec2 PAGE{600.0f, 400.0f};

engine::RectTransform& Rect(engine::GameObject& obj, glm::vec2 size) {
    auto& rect = obj.AddComponent<engine::RectTransform>();
    rect.sizeDelta = size;
    return rect;
}

/// A 600x400 scroll view over three pages laid side by side, with next/previous buttons.
class Pager : public ::testing::Test {
protected:
    // TEST_F builds the fixture without arguments, so the tests get three pages: content 1800 wide
    // behind a view 600 wide.
    explicit Pager(int pages = 3) {
        engine::GameObject& canvas = t.Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        Rect(canvas, {1280.0f, 720.0f});
        engine::GameObject& view = t.Scene().CreateObject("Groups", &canvas);
        Rect(view, PAGE);
        engine::GameObject& content = t.Scene().CreateObject("Content", &view);
        engine::RectTransform& contentRect = Rect(content, {PAGE.x * static_cast<float>(pages), PAGE.y});
        scroll = &view.AddComponent<engine::ScrollRect>([&](engine::ScrollRect& s) {
            s.content = &contentRect;
            s.vertical = false;
            // Set to false on purpose, so that a test can show the pager switching it on.
            s.inertia = false;
        });
        next = &t.Scene().CreateObject("Next", &canvas).AddComponent<engine::Button>();
        prev = &t.Scene().CreateObject("Prev", &canvas).AddComponent<engine::Button>();
        snap = &view.AddComponent<ScrollRectSnap>([&](ScrollRectSnap& s) {
            s.screens = pages;
            s.snapSpeed = 12.0f;
            s.inertiaCutoffMagnitude = 300.0f;
            s.nextBtn = next;
            s.prevBtn = prev;
        });
        // The first frame sets up the pager, so the tests find the points and arrows ready.
        t.Step();
    }

    void At(float position) {
        scroll->HorizontalNormalizedPosition(position);
        // Reads the position back, as the later sums count on it. A failed ASSERT leaves only this
        // helper, and the test carries on.
        ASSERT_NEAR(scroll->HorizontalNormalizedPosition(), position, 1e-4f);
    }
    /// Lets the glide run out.
    float Settle() {
        t.StepSeconds(2.0);
        return scroll->HorizontalNormalizedPosition();
    }
    /// A drag from page position `from` released at `to` with this horizontal speed.
    void Drag(float from, float to, float speed) {
        // The order matters: the gesture has to begin on the start page, and the speed is set
        // after the last move, directly before DragEnd chooses the page from it.
        At(from);
        snap->OnDrag();
        At(to);
        snap->OnDrag();
        scroll->Velocity({speed, 0.0f});
        snap->DragEnd();
    }

    test::TestRuntime t;
    engine::ScrollRect* scroll = nullptr;
    engine::Button* next = nullptr;
    engine::Button* prev = nullptr;
    ScrollRectSnap* snap = nullptr;
};

TEST_F(Pager, ThreePagesSitAtZeroHalfAndOneAndOnlyNextStartsUsable) {
    // Page i sits at i / (pages - 1), here 0/2, 1/2 and 2/2.
    EXPECT_EQ(snap->points, (std::vector<float>{0.0f, 0.5f, 1.0f}));
    EXPECT_TRUE(next->Interactable());
    EXPECT_FALSE(prev->Interactable());
    EXPECT_TRUE(scroll->inertia) << "the pager switches inertia on";
}

// A page chosen by name (a tab, a menu) leaves the arrows as the page needs them, also when it
// is chosen before the pager's first frame.
TEST_F(Pager, APageChosenDirectlySetsTheArrowsEvenBeforeTheFirstFrame) {
    // In this order each choice is a real move, first over two pages at once, and the last leaves
    // both arrows usable.
    for (int page : {2, 0, 1}) {
        SCOPED_TRACE(page);
        snap->SnapTo(page);
        EXPECT_NEAR(Settle(), snap->points[static_cast<std::size_t>(page)], 1e-4f);
        EXPECT_EQ(prev->Interactable(), page > 0);
        EXPECT_EQ(next->Interactable(), page < 2);
    }
    ScrollRectSnap& early = t.Scene().CreateObject("EarlyPager").AddComponent<ScrollRectSnap>([&](ScrollRectSnap& s) {
        s.screens = 3;
        s.nextBtn = next;
        s.prevBtn = prev;
    });
    // No frame has run since the pager was added, so its choice must survive the first-frame
    // setup, which otherwise leaves only the next arrow usable. The arrows are shared with the
    // first pager, now on its middle page, so the next arrow has to change.
    early.SnapTo(2);
    t.Step();
    EXPECT_TRUE(prev->Interactable());
    EXPECT_FALSE(next->Interactable());
}

TEST_F(Pager, NextAndPreviousGlidePageByPageAndWrapOnlyWhenAsked) {
    At(0.0f);
    next->Click();
    // LerpH is true while a glide runs and false once it has arrived.
    EXPECT_TRUE(snap->LerpH);
    EXPECT_FLOAT_EQ(Settle(), 0.5f);
    EXPECT_FALSE(snap->LerpH);
    EXPECT_TRUE(next->Interactable());
    EXPECT_TRUE(prev->Interactable());

    snap->SnapToNext();
    EXPECT_FLOAT_EQ(Settle(), 1.0f);
    EXPECT_FALSE(next->Interactable());

    snap->SnapToNext();  // past the last page without wrap-around: stays
    EXPECT_FLOAT_EQ(Settle(), 1.0f);
    snap->wrapAround = true;
    snap->SnapToNext();
    EXPECT_FLOAT_EQ(Settle(), 0.0f);

    snap->SnapToPrevious();  // before the first page, wrapping: the last
    EXPECT_FLOAT_EQ(Settle(), 1.0f);
    snap->SnapToPrevious();
    EXPECT_FLOAT_EQ(Settle(), 0.5f);
    snap->wrapAround = false;
    At(0.0f);
    snap->SnapToPrevious();
    EXPECT_FLOAT_EQ(Settle(), 0.0f);
}

TEST_F(Pager, DragsSnapToTheNearestPageAndFastFlicksTurnOnePage) {
    struct Case {
        const char* name;
        float from, to, speed, expected;
    };
    // Speeds are compared with the cutoff of 300, and a negative one moves the content left,
    // towards later pages. From 0.5 to 0.55 the nearest page is still the start page, so a flick
    // at -900 turns to 1. From 0 to 0.4 the nearest is already 0.5, so the same flick only snaps
    // there instead of going on to 1.
    const Case cases[] = {
        {"slow drag nearer the next page", 0.0f, 0.3f, 50.0f, 0.5f},
        {"slow drag that stays near its page", 0.5f, 0.6f, -50.0f, 0.5f},
        {"fast flick to the left turns forward", 0.5f, 0.55f, -900.0f, 1.0f},
        {"fast flick to the right turns back", 0.5f, 0.45f, 900.0f, 0.0f},
        {"fast flick that already left its page just snaps", 0.0f, 0.4f, -900.0f, 0.5f},
        {"fast flick past the last page stays on it", 1.0f, 0.9f, -900.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drag(c.from, c.to, c.speed);
        EXPECT_TRUE(snap->LerpH);
        // No frame has run since the release, so this is the choice DragEnd made, before the glide
        // starts moving.
        EXPECT_FLOAT_EQ(snap->targetH, c.expected);
        EXPECT_NEAR(Settle(), c.expected, 1e-4f);
        EXPECT_TRUE(snap->dragInit) << "ready for the next gesture";
    }
}

TEST_F(Pager, ADragReleasedAtEitherEndStartsNoGlide) {
    for (float end : {0.0f, 1.0f}) {
        // Each drag starts from the middle, so the content really moves, and ends exactly on a
        // page, where there is nothing left to glide to.
        Drag(0.5f, end, 0.0f);
        EXPECT_FALSE(snap->LerpH);
    }
}

TEST(PagerMaths, FindNearestTakesTheLowerIndexOnATie) {
    const std::vector<float> points{0.0f, 0.5f, 1.0f};
    // 0.25 lies exactly between 0 and 0.5, and these values are exact in binary, so this is a true
    // tie.
    EXPECT_EQ(ScrollRectSnap::FindNearest(0.25f, points), 0);
    EXPECT_EQ(ScrollRectSnap::FindNearest(0.26f, points), 1);
    // A position far outside the range still gives a valid index, the last page.
    EXPECT_EQ(ScrollRectSnap::FindNearest(7.0f, points), 2);
}

TEST(ContentFitterLayout, FourActivePagesLieSideBySide) {
    test::TestRuntime t;
    t.Step();  // scenes are built during a frame, never before the first one
    engine::GameObject& canvas = t.Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& content = t.Scene().CreateObject("Content", &canvas);
    engine::RectTransform& contentRect = Rect(content, PAGE);
    std::vector<engine::RectTransform*> pages;
    for (int i = 0; i < 5; ++i) {
        engine::GameObject& page = t.Scene().CreateObject("Page", &content);
        pages.push_back(&Rect(page, {100.0f, 100.0f}));
        if (i == 2) page.SetActive(false);  // hidden pages take no place
    }
    auto& fitter = content.AddComponent<ContentFitter>();
    t.Step();

    // Four visible pages of 600 make 2400; the height stays that of one page.
    EXPECT_EQ(contentRect.sizeDelta, glm::vec2(2400.0f, 400.0f));
    ASSERT_EQ(fitter.screens.size(), 4u);
    // Page centres measured from the middle of the content: the left edge is at -1200, so the
    // first centre is at -1200 + 300 = -900, and each next one is 600 further.
    const float expectedX[] = {-900.0f, -300.0f, 300.0f, 900.0f};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(fitter.screens[k]->anchoredPosition, glm::vec2(expectedX[k], 0.0f));
        EXPECT_EQ(fitter.screens[k]->sizeDelta, PAGE);
        EXPECT_EQ(fitter.screens[k]->anchorMin, glm::vec2(0.5f));
    }
    // The hidden page keeps the size it was made with, so the fitter has not touched it.
    EXPECT_EQ(pages[2]->sizeDelta, glm::vec2(100.0f, 100.0f));
}

}  // namespace
