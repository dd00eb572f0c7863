/*
 * Steps a runtime in game time and checks when StoreAutosave commits the key-value store: about a
 * second after a change, in the frame of a scene load, and at growing gaps while saving fails. The
 * tests write through Store() and read the outcome from HasUnsavedChanges() or from the times
 * collected on Saved.
 */
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "engine/storage/Database.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/StoreAutosave.h"
#include "engine/storage/Storage.h"

namespace {
/// A runtime with its store autosaved, recording the game time of every commit.
struct Autosaved {
    test::TestRuntime t;
    std::vector<double> saves;
    Autosaved() {
        engine::StoreAutosave::For(t.runtime);
        // The listener captures this, so an Autosaved must stay where it was built; the tests keep
        // it as a local.
        Store().Saved.Subscribe([this](int) { saves.push_back(t.runtime.GetTime().TimeSinceStart()); });
    }
    engine::KeyValueStore& Store() { return engine::Storage::For(t.runtime).GetStore(); }
};
}  // namespace

TEST(StoreAutosave, CommitsAChangeASecondLaterNotBefore) {
    Autosaved a;
    a.t.Step();
    a.Store().SetInt("SessionCounter", 1);
    a.t.StepSeconds(0.9);
    EXPECT_TRUE(a.Store().HasUnsavedChanges());
    a.t.StepSeconds(0.2);
    EXPECT_FALSE(a.Store().HasUnsavedChanges());
    EXPECT_EQ(a.saves.size(), 1u);
}

TEST(StoreAutosave, ChangesEveryFrameAreCommittedAtMostOnceASecond) {
    Autosaved a;
    int frame = 0;
    while (a.t.runtime.GetTime().TimeSinceStart() < 5.0) {
        a.Store().SetInt("ActivityProgress_Brushing", ++frame);
        a.t.Step();
    }
    ASSERT_GE(a.saves.size(), 4u);
    for (std::size_t i = 1; i < a.saves.size(); ++i) EXPECT_GE(a.saves[i] - a.saves[i - 1], 1.0 - 1e-9);
    for (std::size_t i = 1; i < a.saves.size(); ++i) EXPECT_LE(a.saves[i] - a.saves[i - 1], 2.0) << "no change waits more than two seconds";
}

TEST(StoreAutosave, EverySceneLoadCommitsInItsFrame) {
    Autosaved a;
    a.t.runtime.GetScenes().Register("Room", {[](engine::Scene&) { engine::Storage::For(engine::Runtime::Current()).GetStore().SetInt("opened", 1); }, {}});
    a.t.Step();
    for (int load = 1; load <= 2; ++load) {
        SCOPED_TRACE("load " + std::to_string(load));
        ASSERT_TRUE(a.t.runtime.GetScenes().LoadScene("Room"));
        a.t.Step();
        EXPECT_FALSE(a.Store().HasUnsavedChanges());
        EXPECT_EQ(a.saves.size(), static_cast<std::size_t>(load)) << "a load with nothing new still commits";
    }
}

TEST(StoreAutosave, AFailingSaveIsTriedLessAndLessOftenUntilItWorksAgain) {
    Autosaved a;
    int attempts = 0;
    // Saving is raised for failed attempts too, Saved only after a success, so attempts grows
    // while saves stays empty.
    a.Store().Saving.Subscribe([&] { ++attempts; });
    engine::Database& database = engine::Storage::For(a.t.runtime).GetDatabase();
    ASSERT_TRUE(database.Exec("DROP TABLE kv"));  // every commit fails, as on a full disk
    int frame = 0;
    while (a.t.runtime.GetTime().TimeSinceStart() < 60.0) {
        a.Store().SetInt("ActivityProgress_Brushing", ++frame);
        a.t.Step();
    }
    // Waits of 1, 2, 4, 8 and 16 seconds add up to tries near 1, 3, 7, 15 and 31 seconds; the next
    // would come near 63, after the loop has ended.
    EXPECT_GE(attempts, 4);
    EXPECT_LE(attempts, 6) << "tries after 1, 2, 4, 8, 16 and 32 seconds, not every second";
    EXPECT_TRUE(a.saves.empty());

    ASSERT_TRUE(database.Exec("CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"));
    // 40 seconds is longer than the longest wait reached, 32, so one retry must fall inside it.
    a.t.StepSeconds(40.0);
    ASSERT_EQ(a.saves.size(), 1u);
    a.Store().SetInt("ActivityProgress_Brushing", 0);
    a.t.StepSeconds(1.1);
    EXPECT_EQ(a.saves.size(), 2u) << "once a save works again, changes wait a second as before";
}
