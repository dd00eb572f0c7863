#include <gtest/gtest.h>

#include <string>

#include "game/scenes/eating/DiningFixture.h"
#include "engine/core/Object.h"
#include "game/boot/GameSetup.h"
#include "game/foundation/ActivityProgress.h"
#include "game/foundation/providers/IActivitiesPanel.h"
#include "game/foundation/providers/IEatingScenePlayer.h"
#include "game/foundation/providers/ISceneAudio.h"
#include "game/ui/dialogs/DialogBox.h"
#include "game/ui/dialogs/DialogBoxCreator.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/ui/panels/PanelManager.h"
#include "game/FirstRunGift.h"

namespace {

int FoodEatenEvents(const test::TestRuntime& t) {
    int count = 0;
    for (const auto& line : t.Events("analytics")) count += line["name"] == "FoodEaten" ? 1 : 0;
    return count;
}

// Piece by piece from 0.5: each bite at his mouth adds the food's fill value, takes one unit
// and the piece, and "FoodStatus" shows the energy on entry and after each bite; at 0.95 an
// apple (0.1) brings it to 1 and no further.
TEST(Eating, EachBiteAtHisMouthFillsTheEnergyAndUsesThePieceUp) {
    struct Row {
        const char* name;
        float energy;
        int bites;
        float after;
    };
    for (const Row row : {Row{"three apples from half", 0.5f, 3, 0.8f}, Row{"one apple at 0.95", 0.95f, 1, 1.0f}}) {
        SCOPED_TRACE(row.name);
        test::Dining d({{"Apple", 3}}, row.energy);
        ASSERT_NE(d.boy, nullptr);
        EXPECT_EQ(d.t.runtime.Get<IEatingScenePlayer>(), d.boy);
        EXPECT_FLOAT_EQ(d.FoodStatus(), row.energy) << "on entry";
        for (int bite = 1; bite <= row.bites; ++bite) {
            FoodItem* piece = d.InSlot(0);
            ASSERT_NE(piece, nullptr);
            d.Drag(piece, d.Mouth());
            d.Lift();
            EXPECT_FLOAT_EQ(d.FoodStatus(), d.Energy()) << "after bite " << bite;
            EXPECT_EQ(d.Wallet().ItemCount("Apple"), 3 - bite);
            EXPECT_EQ(d.tray->foods.size(), static_cast<std::size_t>(3 - bite));
        }
        EXPECT_NEAR(d.Energy(), row.after, 1e-5f);
        EXPECT_LE(d.Energy(), 1.0f);
        EXPECT_EQ(FoodEatenEvents(d.t), row.bites);
    }
}

// Near his mouth he opens it, wider the nearer the food; with energy full, at his mouth he
// only opens it and says he is full: nothing is eaten.
TEST(Eating, HeOpensWiderAsFoodComesNearAndRefusesPolitelyWhenFull) {
    test::Dining d({{"Apple", 2}}, 0.5f);
    FoodItem* piece = d.InSlot(0);
    const glm::vec3 mouth = d.Mouth();
    d.Drag(piece, mouth + glm::vec3(0.0f, -300.0f, 0.0f));
    const bool farOpen = d.Open();
    const float far = d.boy->PlayerAnimator->GetFloat("FoodDistance");
    d.Drag(piece, mouth + glm::vec3(0.0f, -120.0f, 0.0f));
    ASSERT_TRUE(d.Open());
    EXPECT_TRUE(!farOpen || d.boy->PlayerAnimator->GetFloat("FoodDistance") > far) << "wider when nearer";
    d.Lift();
    EXPECT_FALSE(d.Open());

    EnergyProgress::Instance()->SetVal(1.0f);
    const std::size_t said = d.t.Events("sound_played").size();
    for (int i = 0; i < 10; ++i) d.Drag(piece, mouth);
    EXPECT_TRUE(d.Open());
    EXPECT_EQ(d.Wallet().ItemCount("Apple"), 2);
    EXPECT_EQ(d.tray->foods.size(), 2u);
    EXPECT_EQ(FoodEatenEvents(d.t), 0);
    const auto sounds = d.t.Events("sound_played");
    ASSERT_EQ(sounds.size(), said + 1) << "he says it once a drag";
    EXPECT_NE(sounds.back()["clip"].get<std::string>().find("full"), std::string::npos);
}

// While a panel pauses the scene a bite is not taken: the piece stays on the tray and the
// count and the energy are unchanged; once the panel is gone the same bite is eaten.
TEST(Eating, ABiteWithAPanelOpenLeavesThePieceOnTheTray) {
    test::Dining d({{"Apple", 1}}, 0.5f);
    ISceneAudio* sound = d.t.runtime.Get<ISceneAudio>();
    ASSERT_NE(sound, nullptr);
    FoodItem* piece = d.InSlot(0);
    sound->IsPaused(true);
    d.Drag(piece, d.Mouth());
    EXPECT_EQ(d.Wallet().ItemCount("Apple"), 1);
    EXPECT_EQ(d.InSlot(0), piece);
    EXPECT_FLOAT_EQ(d.Energy(), 0.5f);
    sound->IsPaused(false);
    d.Drag(piece, d.Mouth());
    EXPECT_EQ(d.Wallet().ItemCount("Apple"), 0);
    EXPECT_NEAR(d.Energy(), 0.6f, 1e-6f);
}

// "Feed me" from the tired-boy dialog of each energy-using activity opens that activity's meal.
TEST(Eating, FeedMeOpensTheMealOfEachEnergyActivity) {
    struct Row {
        const char* activity;
        const char* meal;
    };
    for (const Row row : {Row{"Yoga", "Breakfast"}, Row{"Gym", "Lunch"}, Row{"Dance", "Snacks"}, Row{"Playroom", "Snacks"}}) {
        SCOPED_TRACE(row.activity);
        test::TestRuntime t;
        test::TakeTheFirstRunGift();
        game::InstallGame(t.runtime, {});
        t.StepSeconds(2.0);
        EnergyProgress::Instance()->SetVal(0.1f);
        auto* activity = dynamic_cast<ActivityProgress*>(t.runtime.Get<IActivitiesPanel>()->GetActivityProgress(row.activity));
        ASSERT_NE(activity, nullptr);
        MySceneManager::Instance()->OpenActivity(activity, nullptr);
        t.Step(10);
        auto* dialog = dynamic_cast<DialogBox*>(PanelManager::Instance()->GetLastPanel());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->headlineText->key, "Dialog_TiredNeedEnergy");
        dialog->Button1->Click();
        t.StepSeconds(3.0);
        EXPECT_EQ(t.runtime.GetScenes().ActiveSceneName(), row.meal);
        EXPECT_NE(EatingScenePlayer::Instance(), nullptr);
    }
}

}  // namespace
