#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/Button.h"
#include "game/progress/ActivitiesManagerPanel.h"
#include "game/progress/ActivityGroupPanel.h"
#include "game/ui/flow/WholeGame.h"

// Opened from the home group menu on any group, one after the other as a child does: the
// page arrows show which way there are more pages, and each one that shows so turns a page.
TEST(ActivityPages, OpenedOnAGroupFromTheHomeMenuTheArrowsShowTheWayAndTurnOnePage) {
    test::WholeGame game;
    ActivitiesManagerPanel* panel = ActivitiesManagerPanel::Instance();
    ASSERT_TRUE(panel && panel->pager);
    ScrollRectSnap& pager = *panel->pager;
    engine::GameObject* prev = panel->Host().FindChild("Card/PrevButton");
    engine::GameObject* next = panel->Host().FindChild("Card/NextButton");
    ASSERT_TRUE(prev && next);
    const int last = static_cast<int>(panel->groups.size()) - 1;
    auto page = [&] { return ScrollRectSnap::FindNearest(pager.scroll->HorizontalNormalizedPosition(), pager.points); };

    for (const char* group : {"School", "Care", "Fitness", "Food"}) {
        SCOPED_TRACE(group);
        game.Tap(ActivityGroupPanel::Instance()->Host().FindChild(std::string("Menu/Group") + group));
        ASSERT_TRUE(panel->IsOpen());
        const int at = static_cast<int>(std::find(panel->groups.begin(), panel->groups.end(), group) - panel->groups.begin());
        EXPECT_EQ(page(), at);
        EXPECT_EQ(prev->GetComponent<engine::Button>()->Interactable(), at > 0);
        EXPECT_EQ(next->GetComponent<engine::Button>()->Interactable(), at < last);

        const bool forward = at < last;
        game.Tap(forward ? next : prev);
        EXPECT_EQ(page(), forward ? at + 1 : at - 1);
        game.Tap(forward ? prev : next);
        EXPECT_EQ(page(), at);
        game.Tap(panel->Host().FindChild("Card/CloseButton"));
        ASSERT_FALSE(panel->IsOpen());
    }
}
