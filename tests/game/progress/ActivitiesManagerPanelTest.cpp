/*
 * Boots the whole game to the room and checks the activities panel from its pages to its saved
 * values. Tests set progress through the panel's activities or the energy instance, then trigger a
 * pause, a level change, a completion or an activity opening, and look at the local values, the
 * store, the wallet or the active scene. Navigation passes through the ad break and the scene
 * manager, so game time must be stepped before a result shows. Values change in memory at once and
 * are committed later by the autosave, or together with the coins of a completion.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "TestRuntime.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/i18n/Localization.h"
#include "engine/storage/Database.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Storage.h"
#include "engine/storage/WalletStore.h"
#include "engine/ui/ScrollRect.h"
#include "game/boot/GameSetup.h"
#include "game/foundation/AppStateManager.h"
#include "game/foundation/EnergyProgress.h"
#include "game/foundation/LocalStorage.h"
#include "game/foundation/providers/IAdBreaks.h"
#include "game/foundation/providers/ILevels.h"
#include "game/progress/ActivitiesManagerPanel.h"
#include "game/progress/ActivityGroupPanel.h"
#include "game/ui/flow/ActivitySceneInput.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/FirstRunGift.h"
#include "game/OfferedLanguages.h"

namespace {

// Supplies levels under the test's control: the test raises the event itself, and the boolean it
// passes tells a real level change from the announcement at start.
struct LevelsSpy : engine::Object, ILevels {
    engine::Event<int, bool> levelUp;
    engine::Event<int, bool>& OnLevelUp() override { return levelUp; }
    void ShowStatusPanel(bool) override {}
    int PlayerLevel() const override { return 1; }
};

// Keeps the callback instead of running it, so the break lasts until the test calls it.
struct BreaksSpy : engine::Object, IAdBreaks {
    std::function<void()> complete;
    void ShowAdIfApplicable(std::function<void()> onComplete) override { complete = std::move(onComplete); }
};

/// The whole game booted to the room, with the activities panel on its shared layer.
class ActivitiesPanelGame : public ::testing::Test {
protected:
    // Two seconds of game time bring the boot to the room. The panel is fetched after that, since
    // it does not exist before, and the tests then use the kept pointer.
    void SetUp() override {
        // A stand-in for a scene of the tree, so an activity can be the one shown.
        t.runtime.GetScenes().Register("Brushing", {[](engine::Scene& scene) { scene.CreateObject("Input").AddComponent<ActivitySceneInput>(); }, {}});
        test::TakeTheFirstRunGift();
        game::InstallGame(t.runtime, {});
        t.StepSeconds(2.0);
        panel = ActivitiesManagerPanel::Instance();
        ASSERT_NE(panel, nullptr);
    }
    // The name must be an activity that the panel knows, because the result is dereferenced at
    // once.
    ActivityProgress& Activity(const char* name) { return *dynamic_cast<ActivityProgress*>(panel->GetActivityProgress(name)); }

    test::TestRuntime t;
    ActivitiesManagerPanel* panel = nullptr;
};

TEST_F(ActivitiesPanelGame, PagesToEachGroupFromItsTab) {
    panel->OpenPanel();
    ASSERT_TRUE(panel->pager);
    ASSERT_EQ(panel->groups.size(), 4u);
    // From the last page back to the first too, so every glide is checked in both directions.
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < panel->groups.size(); ++i) {
            // With four groups the first round visits pages 0, 1, 2, 3 and the second 3, 2, 1, 0.
            // The second round therefore begins by asking for the page already shown, which must
            // stay in place.
            const std::size_t page = round == 0 ? i : panel->groups.size() - 1 - i;
            SCOPED_TRACE(panel->groups[page]);
            panel->ShowGroup(panel->groups[page]);
            t.StepSeconds(2.0);
            EXPECT_NEAR(panel->pager->scroll->HorizontalNormalizedPosition(), panel->pager->points[page], 1e-3f);
        }
    const float before = panel->pager->scroll->HorizontalNormalizedPosition();
    // No group has this name. The position is compared exactly, without a tolerance, because an
    // unknown group must not start a glide at all.
    panel->ShowGroup("Garden");
    t.StepSeconds(1.0);
    EXPECT_EQ(panel->pager->scroll->HorizontalNormalizedPosition(), before);
}

TEST_F(ActivitiesPanelGame, TheHomeGroupMenuOpensThePanelOnThatGroupAndHidesInActivities) {
    ActivityGroupPanel* menu = ActivityGroupPanel::Instance();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->IsOpen()) << "open with the home scene";
    menu->OnClickHandle("Fitness");
    t.StepSeconds(2.0);
    EXPECT_TRUE(panel->IsOpen());
    // Fitness is expected as the third page, so a change in the order of the groups has to be
    // followed here.
    EXPECT_NEAR(panel->pager->scroll->HorizontalNormalizedPosition(), panel->pager->points[2], 1e-3f);
    panel->OpenActivity(&Activity("Brushing"));
    t.StepSeconds(2.0);
    EXPECT_FALSE(menu->IsOpen()) << "closed in an activity";
}

TEST_F(ActivitiesPanelGame, SavesEveryValueWhenTheGameGoesAway) {
    struct Case {
        const char* name;
        void (*leave)();
    };
    const Case cases[] = {{"pause", [] { AppStateManager::InitAppPause(true); }}, {"quit", [] { AppStateManager::InitAppQuit(); }}};
    // The value grows from 0.3 to 0.6 between the cases, so what the pause saved cannot satisfy
    // the checks after quitting: Brushing goes from 0.3 to 0.6, Yoga from 0.15 to 0.3, and energy
    // from 0.6 down to 0.3.
    float value = 0.3f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Activity("Brushing").SetVal(value);
        Activity("Yoga").SetVal(value / 2);
        EnergyProgress::Instance()->SetVal(0.9f - value);
        c.leave();
        // The default of -1 is a value no progress here takes, so a key that was not written
        // cannot pass by chance.
        EXPECT_FLOAT_EQ(LocalStorage::GetFloat("ActivityProgress_Brushing", -1), value);
        EXPECT_FLOAT_EQ(LocalStorage::GetFloat("ActivityProgress_Yoga", -1), value / 2);
        // The energy key carries the prefix twice. This is the key under which the value is
        // stored, so shortening it would leave energy already saved unread.
        EXPECT_FLOAT_EQ(LocalStorage::GetFloat("ActivityProgress_ActivityProgress_Energy", -1), 0.9f - value);
        value += 0.3f;
    }
}

// What a child earns waits for the autosave, not for the game to go away: a kill two seconds
// later keeps it, and the coins of a completed activity are committed with its value.
TEST_F(ActivitiesPanelGame, EveryValueEarnedIsOnTheAutosaveAndACompletionCommitsItsValueWithItsCoins) {
    engine::KeyValueStore& store = engine::Storage::For(t.runtime).GetStore();
    t.Step();
    Activity("Yoga").SetVal(0.4f);
    EnergyProgress::Instance()->SetVal(0.2f);
    // Read without a step in between: the new value is visible in local storage at once, while the
    // commit to the store may take up to the two seconds that follow.
    EXPECT_FLOAT_EQ(LocalStorage::GetFloat("ActivityProgress_Yoga", -1), 0.4f);
    t.StepSeconds(2.0);
    EXPECT_FALSE(store.HasUnsavedChanges()) << "committed within two seconds";

    // SetVal places the value and UpdateVal adds to it, so 0.9 and 0.1 reach 1.0 and complete the
    // activity. The balance is read between the two, just before the coins arrive.
    Activity("Brushing").SetVal(0.9f);
    const int before = engine::WalletStore::For(t.runtime).Balance();
    Activity("Brushing").UpdateVal(0.1f);
    EXPECT_EQ(engine::WalletStore::For(t.runtime).Balance(), before + ActivityProgress::COMPLETION_COINS);
    // No frame has run since the completion, so the autosave cannot have done this: the commit
    // happened inside UpdateVal, with the value and the coins together.
    EXPECT_FALSE(store.HasUnsavedChanges()) << "the completed value went with its coins";
    EXPECT_FLOAT_EQ(store.GetFloat("ActivityProgress_Brushing").value_or(-1), 1.0f);
}

// Coins the save refuses leave the activity unfinished in the save, even through a pause: the
// next run offers them again for finishing it.
TEST_F(ActivitiesPanelGame, ACompletionWhoseCoinsTheSaveRefusesIsNotSavedComplete) {
    engine::Database& database = engine::Storage::For(t.runtime).GetDatabase();
    t.Step();
    Activity("Yoga").SetVal(0.9f);
    // Gives the autosave time to commit 0.9 before writing is shut off. That is the value the save
    // must fall back to later.
    t.StepSeconds(2.0);
    const int before = engine::WalletStore::For(t.runtime).Balance();
    // With query_only set, SQLite refuses writes on this connection but still reads, so the
    // payment of coins fails while the balance can still be checked.
    ASSERT_TRUE(database.Exec("PRAGMA query_only = 1"));
    Activity("Yoga").UpdateVal(0.1f);
    // A pause normally saves every value. Here it must not record the 1.0 that the refused
    // completion reached, or the activity would count as finished with its coins never paid.
    AppStateManager::InitAppPause(true);
    EXPECT_EQ(engine::WalletStore::For(t.runtime).Balance(), before);
    EXPECT_FLOAT_EQ(LocalStorage::GetFloat("ActivityProgress_Yoga", -1), 0.9f);
    ASSERT_TRUE(database.Exec("PRAGMA query_only = 0"));
    // Once writes work again, this second pause could store the value. It must still leave 0.9, so
    // the refusal is remembered beyond the moment the database was shut.
    AppStateManager::InitAppPause(false);
    AppStateManager::InitAppPause(true);
    EXPECT_FLOAT_EQ(LocalStorage::GetFloat("ActivityProgress_Yoga", -1), 0.9f) << "not without its coins";
}

TEST_F(ActivitiesPanelGame, ALevelChangeResetsEveryValueEvenFromALateLevelLogic) {
    // The level logic is provided after the panel was built, as it is in the game.
    LevelsSpy levels;
    t.runtime.Provide<ILevels>(levels);
    // The panel needs a frame to notice a provider that appears after it was built; without this
    // step it would not be listening when the event is raised.
    t.Step();
    Activity("Brushing").SetVal(1.0f);
    Activity("Sleep").SetVal(0.4f);
    EnergyProgress::Instance()->SetVal(0.1f);
    levels.levelUp.Raise(3, false);
    EXPECT_FLOAT_EQ(Activity("Brushing").GetVal(), 1.0f) << "the announcement at start resets nothing";
    // Raises the same level number as before, so it is the boolean and not the number that
    // decides. Activities drop to 0, but energy returns to its own start value.
    levels.levelUp.Raise(3, true);
    EXPECT_FLOAT_EQ(Activity("Brushing").GetVal(), 0.0f);
    EXPECT_FLOAT_EQ(Activity("Sleep").GetVal(), 0.0f);
    EXPECT_FLOAT_EQ(EnergyProgress::Instance()->GetVal(), EnergyProgress::START_VALUE);
}

TEST_F(ActivitiesPanelGame, ListsOnlyTheActivitiesThatFillLeastCompleteFirst) {
    Activity("Brushing").SetVal(0.9f);
    Activity("Yoga").SetVal(0.2f);
    // Eight activities tie at 0.5 between Yoga at 0.2 and Brushing at 0.9. Only the two ends of
    // the list are certain, so the order within the tie is not checked.
    for (const char* other : {"Bathroom", "Sleep", "Gym", "Dance", "MusicSchool", "RhymeSchool", "ActingSchool", "Playroom"})
        Activity(other).SetVal(0.5f);
    const std::vector<std::string> names = panel->ActivitiesLeastCompleteFirst();
    ASSERT_EQ(names.size(), 10u);
    EXPECT_EQ(names.front(), "Yoga");
    EXPECT_EQ(names.back(), "Brushing");
    for (const char* never : {"Breakfast", "Dressing"}) EXPECT_EQ(std::find(names.begin(), names.end(), never), names.end()) << never;
}

TEST_F(ActivitiesPanelGame, AnActivityOpensOnlyOnceTheBreakIsOver) {
    BreaksSpy ads;
    t.runtime.Provide<IAdBreaks>(ads);
    panel->OpenActivity(&Activity("Brushing"));
    t.StepSeconds(2.0);
    // Two seconds pass and the room is still active: the scene load hangs on the break's callback
    // and not on a timer.
    EXPECT_EQ(t.runtime.GetScenes().ActiveSceneName(), "Start");
    ASSERT_TRUE(ads.complete);
    ads.complete();
    t.StepSeconds(2.0);
    EXPECT_EQ(t.runtime.GetScenes().ActiveSceneName(), "Brushing");
}

TEST_F(ActivitiesPanelGame, TheActivityAlreadyShownOnlyClosesThePanel) {
    MySceneManager::Instance()->LoadScene("Brushing", ActivityType::MORNING, false);
    t.StepSeconds(0.5);
    // Counted once the activity is on screen, so reloading the same scene would show up as one
    // more event even though the active scene name stayed the same.
    const std::size_t loads = t.Events("scene_loaded").size();
    panel->OpenPanel();
    panel->OpenActivity(&Activity("Brushing"));
    t.StepSeconds(2.0);
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_EQ(t.Events("scene_loaded").size(), loads);
}

TEST_F(ActivitiesPanelGame, TheBackKeyInAnActivityOpenedFromThePanelShowsItAgainThenGoesHome) {
    panel->OpenPanel();
    panel->OpenActivity(&Activity("Brushing"));
    t.StepSeconds(2.0);
    ASSERT_EQ(t.runtime.GetScenes().ActiveSceneName(), "Brushing");
    EXPECT_FALSE(panel->IsOpen()) << "closed by the scene load";
    struct Press {
        const char* then;
        bool panelOpen;
        const char* scene;
    };
    // Both presses act on one game and in this order: the first brings back the panel over the
    // activity, and the second, with the panel open, leaves for the room.
    const Press presses[] = {{"the panel again", true, "Brushing"}, {"home", false, "Start"}};
    for (const Press& press : presses) {
        SCOPED_TRACE(press.then);
        BackPress::Instance()->Execute();
        t.StepSeconds(2.0);
        EXPECT_EQ(panel->IsOpen(), press.panelOpen);
        EXPECT_EQ(t.runtime.GetScenes().ActiveSceneName(), press.scene);
    }
}

TEST(ActivitiesPanelLook, ShowsEachPageInEachLanguage) {
    const char* dir = std::getenv("BIMBLY_SHOTS_DIR");
    if (!dir) GTEST_SKIP() << "set BIMBLY_SHOTS_DIR to keep the pictures";
    engine::RuntimeOptions options = test::TestRuntime::DefaultOptions();
    // Rendering is switched on for this test alone, since a screenshot needs drawn frames; it
    // still runs headless.
    options.render = true;
    test::TestRuntime t{{.headless = true}, options};
    test::TakeTheFirstRunGift();
    game::InstallGame(t.runtime, {});
    t.StepSeconds(2.0);
    ActivitiesManagerPanel* panel = ActivitiesManagerPanel::Instance();
    ASSERT_NE(panel, nullptr);
    panel->OpenPanel();
    for (const char* language : test::OfferedLanguages()) {
        engine::Localization::Find()->SetLanguage(language);
        for (const std::string& group : panel->groups) {
            panel->ShowGroup(group);
            // Waits for the glide to the page to end, so that the picture does not catch two pages
            // halfway.
            t.StepSeconds(2.0);
            t.platform.SaveScreenshot(std::filesystem::path(dir) / ("activities_" + group + "_" + language + ".png"));
        }
    }
}

}  // namespace

// A page may be asked for while the panel is still shut (shrunk to nothing) or not yet
// started, right after boot: once open it must show that page, never a broken position.
TEST(ActivitiesPanelEarly, APageAskedForBeforeThePanelIsOpenOrStartedIsWhereItOpens) {
    for (const bool atBoot : {true, false}) {
        SCOPED_TRACE(atBoot ? "at boot" : "in the room, panel shut");
        test::TestRuntime t;
        game::InstallGame(t.runtime, {});
        ActivitiesManagerPanel* panel = nullptr;
        // Looks for the panel before each frame and stops at the first one where it exists, so the
        // request below comes as early as it can. The limit of 3000 frames turns a boot that never
        // builds it into a failure instead of an endless loop.
        for (int frame = 0; frame < 3000 && !(panel = ActivitiesManagerPanel::Instance()); ++frame) t.Step();
        ASSERT_NE(panel, nullptr);
        if (!atBoot) t.StepSeconds(2.0);
        panel->ShowGroup(panel->groups.back());
        t.Step(3);
        if (atBoot) t.StepSeconds(2.0);  // the room comes, and shuts every panel
        panel->OpenPanel();
        // In the boot case the page is asked for again after opening. The other case relies on the
        // request made while the panel was shut.
        if (atBoot) panel->ShowGroup(panel->groups.back());
        t.StepSeconds(2.0);
        ASSERT_TRUE(panel->IsOpen());
        // The last page sits at 1.0, the end of the scroll range. A NaN from dividing by the size
        // of a shut panel would fail this comparison too.
        EXPECT_NEAR(panel->pager->scroll->HorizontalNormalizedPosition(), 1.0f, 1e-3f);
    }
}
