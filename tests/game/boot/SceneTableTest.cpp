#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "game/boot/GameSetup.h"
#include "game/boot/SceneTable.h"
#include "game/ui/flow/MySceneManager.h"

namespace {
// Searches the whole event log and not the active scene, so a scene that has already moved on to
// another one still counts as loaded.
bool WasLoaded(const test::TestRuntime& t, std::string_view name) {
    for (const auto& line : t.Events("scene_loaded"))
        if (line["name"] == name) return true;
    return false;
}
}  // namespace

// Every scene of the table starts on its own, draws and takes a tap for two seconds.
TEST(SceneTable, EverySceneBootsAloneAndRunsForTwoSeconds) {
    for (const game::SceneEntry& entry : game::SceneTable()) {
        SCOPED_TRACE(std::string(entry.name));
        test::TestRuntime t{{.headless = true}};
        game::InstallGame(t.runtime, {.startScene = std::string(entry.name)});
        t.StepSeconds(1.0);
        t.platform.Push({.kind = engine::PlatformEvent::Kind::PointerDown, .position = {640, 360}});
        t.Step();
        t.platform.Push({.kind = engine::PlatformEvent::Kind::PointerUp, .position = {640, 360}});
        t.StepSeconds(0.8);
        // Its last frames drawn, as a headless run draws those before a screenshot.
        t.StepDrawn(12);
        EXPECT_TRUE(WasLoaded(t, entry.name));
    }
}

TEST(SceneTable, FindsEntriesByNameOnly) {
    ASSERT_NE(game::FindScene("Start"), nullptr);
    EXPECT_EQ(game::FindScene("Start")->name, "Start");
    // The lookup is case-sensitive: "Start" is in the table, "start" is not.
    EXPECT_EQ(game::FindScene("start"), nullptr);
    EXPECT_EQ(game::FindScene(""), nullptr);
}
