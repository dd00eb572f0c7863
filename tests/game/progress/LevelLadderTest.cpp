/*
 * Drives the level ladder from its buttons' amounts and pictures to the scene that loads after it
 * closes. Each test builds a LevelWorld, whose parts start only with the first Step(), so unlock
 * lists and pictures are set before that. A level-up runs in a fixed order: full bars bring the
 * reward dialog after a delay, its button raises the level and opens the ladder, the figure walks
 * up, the gifts show, and ClosePanel() starts the scene load. Levels count from 1 but
 * GetLevelUnlockBtn() counts from 0, hence the `level - 1`.
 */
#include <gtest/gtest.h>

#include "LevelWorld.h"
#include "engine/tween/Tween.h"
#include "game/progress/LevelRewards.h"

namespace {

using test::LevelWorld;

/// The state picture of each button of levels 1..n, as 'd' done, 'c' current, 'l' locked.
std::string States(const LevelLadderPanel& ladder, int n) {
    // A picture that is neither the completed nor the current one counts as locked, so an
    // unexpected picture also reads as 'l'. The button is not checked for null: `n` must not
    // exceed LevelLadderView::STEPS, past which GetLevelUnlockBtn() returns nullptr.
    std::string states;
    for (int k = 0; k < n; ++k) {
        const std::string& sprite = ladder.GetLevelUnlockBtn(k)->currentSprite->sprite;
        states += sprite == ladder.levelCompletedSprite ? 'd' : sprite == ladder.currentLevelSprite ? 'c' : 'l';
    }
    return states;
}

/// Completes the level of a started world and takes the reward.
void LevelUp(LevelWorld& w) {
    w.FillBar();
    w.t.StepSeconds(LevelProgress::DIALOG_DELAY + 0.05);
    // A failed ASSERT leaves only this helper, not the calling test, which carries on with its own
    // checks.
    ASSERT_NE(w.OpenDialog(), nullptr);
    w.OpenDialog()->Button1->Click();
}

/// Where the figure stands on level `level`'s step.
float StepTop(const LevelLadderPanel& ladder, int level) {
    // Anchored position plus height is the step's upper edge, in the same units as the figure's
    // local position that it is compared with.
    const engine::RectTransform& step = *ladder.GetLevelUnlockBtn(level - 1)->Host().GetComponent<engine::RectTransform>();
    return step.anchoredPosition.y + step.sizeDelta.y;
}

std::vector<std::string> LoadedScenes(const LevelWorld& w) {
    std::vector<std::string> names;
    for (const auto& line : w.t.Events("scene_loaded")) names.push_back(line["name"]);
    return names;
}

}  // namespace

TEST(LevelLadder, ButtonsPayByLevelAndCycleTheGiftPictures) {
    LevelWorld w(1);
    w.t.Step(3);
    const LevelLadderPanel& ladder = *w.ladder;
    ASSERT_EQ(ladder.levelUnlockButtons.size(), static_cast<std::size_t>(LevelLadderView::STEPS));
    for (int k = 0; k < LevelLadderView::STEPS; ++k) {
        SCOPED_TRACE(k);
        const LevelUnlockButton& button = *ladder.GetLevelUnlockBtn(k);
        EXPECT_EQ(button.GetLevelID(), k + 1);
        // Index 3 is level 4: 50 + 10 * 3 = 80 coins, and as a bonus level it pays four times
        // that, the 320 checked after the loop.
        EXPECT_EQ(button.GetLevelCompletionAmount(), 50 + 10 * k);
        EXPECT_EQ(button.HasBonus(), (k + 1) % 4 == 0);
        EXPECT_EQ(button.levelText->GetText(), std::to_string(k + 1));
    }
    EXPECT_EQ(ladder.GetLevelUnlockBtn(3)->GetTotalAmount(), 320);
    EXPECT_EQ(ladder.GetLevelUnlockBtn(-1), nullptr);
    EXPECT_EQ(ladder.GetLevelUnlockBtn(LevelLadderView::STEPS), nullptr);
    // Three pictures: levels 4, 8, 12, 16 show the second, third, first, second.
    const std::vector<std::string>& gifts = ladder.giftsSprite;
    ASSERT_EQ(gifts.size(), 3u);
    // The picture index is level / 4 modulo 3: 4 gives 1, 8 gives 2, 12 wraps to 0 and 16 gives 1
    // again. Level 10 is no multiple of four, so it shows the birthday picture although HasBonus()
    // is false for it.
    const std::pair<int, std::string> bonus[] = {{4, gifts[1]}, {8, gifts[2]}, {12, gifts[0]}, {16, gifts[1]}, {10, ladder.birthdaySprite}};
    for (const auto& [level, picture] : bonus) EXPECT_EQ(ladder.GetLevelUnlockBtn(level - 1)->bonusSprite->sprite, picture) << level;
    EXPECT_FALSE(ladder.GetLevelUnlockBtn(2)->bonusSprite->Host().ActiveSelf()) << "level 3 carries nothing";
}

TEST(LevelLadder, AnAnnouncementWithoutALevelUpMarksTheStepsAndClosingLoadsNothing) {
    LevelWorld w(5);
    w.t.Step(3);
    LevelLadderPanel& ladder = *w.ladder;
    EXPECT_EQ(States(ladder, 7), "ddddcll");
    EXPECT_TRUE(ladder.GetLevelUnlockBtn(4)->highLightSprite->Enabled());
    EXPECT_FALSE(ladder.GetLevelUnlockBtn(3)->highLightSprite->Enabled());
    EXPECT_FALSE(ladder.GetLevelUnlockBtn(3)->bonusSprite->Enabled()) << "a passed bonus is collected";
    EXPECT_FALSE(ladder.IsOpen());

    w.t.runtime.Get<ILevels>()->ShowStatusPanel(false);
    EXPECT_TRUE(ladder.IsOpen());
    ladder.ClosePanel();
    // An absent load can only be proved by waiting longer than the shortest loading time; checked
    // at once, the list could be empty although a load had begun.
    w.t.StepSeconds(MySceneManager::MIN_LOADING_SECONDS + 0.5);
    EXPECT_TRUE(LoadedScenes(w).empty());
}

TEST(LevelLadder, ALevelJustReachedWalksTheFigureUpShowsItsGiftsAndClosingGoesOn) {
    struct Case {
        const char* name;
        int from;
        bool birthdaySeen;
        const char* next;
    };
    // The birthday scene follows when level 10 or 11 is reached and it was not opened before;
    // `from` is one below the level reached. The last case is a player who got past 10 without the
    // party.
    const Case cases[] = {
        {"an ordinary level", 4, false, "Start"},
        {"level 10 for the first time", 9, false, "Birthday"},
        {"level 10 after the party", 9, true, "Start"},
        {"level 11", 10, false, "Birthday"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int reached = c.from + 1;
        // Two items unlock at the reached level and one at the level just completed, so the first
        // two gift slots are filled and the third must stay hidden.
        LevelWorld w(c.from, false, {{"Kite", "art/items/play_kite.svg", reached}, {"Ball", "art/items/play_ball.svg", reached},
                                     {"Soup", "art/items/food_soup.svg", c.from}});
        if (c.birthdaySeen) w.t.runtime.Get<IPlayerInfo>()->UpdateOpened("Birthday");
        w.t.Step(3);
        LevelLadderPanel& ladder = *w.ladder;
        LevelUp(w);
        EXPECT_TRUE(ladder.IsOpen());
        EXPECT_EQ(ladder.lastLevelPos, reached);
        // Starting from level 4 this is "dddd" + "cl": levels 1 to 4 done, 5 current, 6 locked.
        EXPECT_EQ(States(ladder, reached + 1), std::string(static_cast<std::size_t>(c.from), 'd') + "cl");
        auto walks = w.t.Events("ladder_walk");
        ASSERT_EQ(walks.size(), 1u);
        EXPECT_EQ(walks[0]["animate"], true);
        EXPECT_FALSE(ladder.giftsPanel->ActiveSelf()) << "the gifts wait for the figure";

        // The wait is split in two to catch the figure between the steps; the extra 0.1 in the
        // second part puts the clock past the end of the walk.
        w.t.StepSeconds(LevelLadderPanel::WALK_SECONDS * 0.5);
        const float midway = ladder.playerObj->Host().transform.LocalPosition().y;
        EXPECT_GT(midway, StepTop(ladder, c.from)) << "half way up";
        EXPECT_LT(midway, StepTop(ladder, reached)) << "from the step he stood on, not from elsewhere on the ladder";
        w.t.StepSeconds(LevelLadderPanel::WALK_SECONDS * 0.5 + 0.1);
        const engine::RectTransform& step = *ladder.GetLevelUnlockBtn(reached - 1)->Host().GetComponent<engine::RectTransform>();
        const glm::vec3 stands = ladder.playerObj->Host().transform.LocalPosition();
        EXPECT_FLOAT_EQ(stands.x, step.anchoredPosition.x);
        EXPECT_FLOAT_EQ(stands.y, step.anchoredPosition.y + step.sizeDelta.y);
        const engine::Rect view = ladder.scrollRect->Host().GetComponent<engine::RectTransform>()->ScreenRect();
        const engine::Rect reachedStep = step.ScreenRect();
        EXPECT_TRUE(reachedStep.min.y >= view.min.y && reachedStep.max.y <= view.max.y) << "the reached step is scrolled into view";
        ASSERT_TRUE(ladder.giftsPanel->ActiveSelf());
        EXPECT_EQ(ladder.giftsTitle->args, std::vector<std::string>{std::to_string(reached)});
        EXPECT_TRUE(ladder.giftSlots[1]->Host().ActiveSelf());
        EXPECT_EQ(ladder.giftSlots[1]->sprite, "art/items/play_ball.svg");
        EXPECT_FALSE(ladder.giftSlots[2]->Host().ActiveSelf());

        ladder.ClosePanel();
        // Closing uses up the noted scene and clears it at once, before the load has run its
        // course.
        EXPECT_EQ(ladder.showSceneAfter, ShowSceneAfterLevelUp::NONE);
        w.t.StepSeconds(MySceneManager::MIN_LOADING_SECONDS + 0.5);
        EXPECT_EQ(LoadedScenes(w), std::vector<std::string>{c.next});
    }
}

TEST(LevelLadder, StartingOverGoesStraightHome) {
    // One below the maximum, filling the bars brings the question of starting over, and Button1
    // accepts it.
    LevelWorld w(LevelRewards::MAX_LEVEL - 1);
    w.t.Step(3);
    w.FillBar();
    w.t.StepSeconds(LevelProgress::DIALOG_DELAY + 0.05);
    w.OpenDialog()->Button1->Click();
    EXPECT_FALSE(w.ladder->IsOpen());
    EXPECT_EQ(States(*w.ladder, 3), "cll");
    w.t.StepSeconds(MySceneManager::MIN_LOADING_SECONDS + 0.5);
    EXPECT_EQ(LoadedScenes(w), std::vector<std::string>{"Start"});
}

TEST(LevelLadder, TargetsOffTheLadderAndMissingGiftPicturesAreSkipped) {
    LevelWorld w(31, false,
                 {{"Zero", "art/items/play_kite.svg", 0}, {"Beyond", "art/items/play_ball.svg", LevelLadderView::STEPS + 1},
                  {"Far", "art/items/play_ball.svg", 999}, {"Third", "art/items/food_soup.svg", 3}});
    // Emptied before the first Step(), because the buttons get their bonus pictures when the
    // ladder starts.
    w.ladder->giftsSprite.clear();
    w.t.Step(3);
    LevelLadderPanel& ladder = *w.ladder;
    std::size_t kept = 0;
    for (const auto& button : ladder.levelUnlockButtons) kept += button->iapObjects.size();
    EXPECT_EQ(kept, 1u);
    ASSERT_EQ(ladder.GetLevelUnlockBtn(2)->iapObjects.size(), 1u);
    EXPECT_EQ(ladder.GetLevelUnlockBtn(2)->iapObjects[0].itemId, "Third");
    EXPECT_TRUE(ladder.GetLevelUnlockBtn(3)->HasBonus()) << "a bonus level without a picture keeps its bonus";
    EXPECT_EQ(ladder.GetLevelUnlockBtn(3)->bonusSprite->sprite, "");

    // Level 31 has no button: the figure stands on the 30th and no gifts show.
    ladder.ShowStatusPanel(true);
    w.t.StepSeconds(LevelLadderPanel::WALK_SECONDS + 0.1);
    auto walks = w.t.Events("ladder_walk");
    ASSERT_FALSE(walks.empty());
    EXPECT_EQ(walks.back()["button"], LevelLadderView::STEPS);
    EXPECT_FALSE(ladder.giftsPanel->ActiveSelf());

    // Tapping a level shows its items, locked or not; a level without items shows none.
    ladder.GetLevelUnlockBtn(2)->OnClickHandle();
    EXPECT_TRUE(ladder.giftsPanel->ActiveSelf());
    ladder.GetLevelUnlockBtn(5)->OnClickHandle();
    EXPECT_FALSE(ladder.giftsPanel->ActiveSelf());
}
