/*
 * Checks that the time spent in a scene reaches the saved record in whole seconds, both after the
 * scene is left and while it is still open. Visits keeps the saver alive across scene loads, steps
 * the runtime through each visit and then reads the stored JSON text, so a value held only in
 * memory would not pass.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TestRuntime.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Storage.h"
#include "game/foundation/AppStateManager.h"
#include "game/foundation/LocalStorage.h"
#include "game/progress/DatabaseManager.h"
#include "game/progress/PlayerInfoData.h"

namespace {
/// The statistics saver kept across loads, and two empty scenes to visit.
struct Visits {
    test::TestRuntime t;
    Visits() {
        engine::GameObject& services = t.Create("GameServices");
        services.AddComponent<DatabaseManager>();
        t.runtime.GetScenes().DontDestroyOnLoad(services);
        for (const char* name : {"Start", "Brushing"}) t.runtime.GetScenes().Register(name, {[](engine::Scene&) {}, {}});
    }
    void Visit(const std::string& scene, double seconds) {
        t.runtime.GetScenes().LoadScene(scene);
        t.Step();
        t.StepSeconds(seconds);
    }
    // What the store holds, as the next run would read it.
    float StoredTimeSpent(const std::string& scene) {
        // With exceptions turned off, unreadable text gives a discarded value instead of a throw.
        // That is not an object, so the result is -1, which cannot be mistaken for a visit of zero
        // seconds.
        const nlohmann::json record = nlohmann::json::parse(LocalStorage::GetString(PlayerInfoData::STORAGE_KEY), nullptr, false);
        if (!record.is_object()) return -1.0f;
        for (const auto& entry : record["ActivityInfoManager"]["activityInfoData"])
            if (entry["name"] == scene) return entry["timeSpent"].get<float>();
        return -1.0f;
    }
};
}  // namespace

TEST(DatabaseManager, CountsTheWholeSecondsOfEveryVisit) {
    struct Case {
        const char* name;
        double seconds;
        float counted;
    };
    // The fraction is cut, not rounded: 42.7 seconds count as 42, not 43. The long visit shows
    // that nothing is lost or capped over 600 seconds.
    const Case cases[] = {{"a short visit", 42.7, 42.0f}, {"ten minutes in the room", 600.0, 600.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Visits v;
        v.Visit("Start", c.seconds);
        // Loading the second scene ends the visit to Start, so the total is read after leaving.
        v.Visit("Brushing", 0.5);
        EXPECT_EQ(v.StoredTimeSpent("Start"), c.counted);
    }
}

TEST(DatabaseManager, TheTimeOfAVisitNotLeftReachesTheStoreEverySecond) {
    Visits v;
    v.Visit("Start", 60.2);
    EXPECT_EQ(v.StoredTimeSpent("Start"), 60.0f) << "no pause, no quit, no leaving: a kill must not lose it";
    AppStateManager::InitAppPause(true);
    // The pause has to write out whatever was pending, leaving no unsaved change.
    EXPECT_FALSE(engine::Storage::For(v.t.runtime).GetStore().HasUnsavedChanges());
}
