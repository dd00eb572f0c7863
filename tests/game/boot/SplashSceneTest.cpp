/*
 * Watches the title scene frame by frame and checks that the shared sound and home buttons stay
 * hidden there, for two ways of starting the game. The start that names Splash may stop on the
 * title; the other runs on into Start and expects the sound button back.
 */
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "game/boot/GameSetup.h"

namespace {
// An object that does not exist counts as not shown, just like one that is inactive.
bool Shown(test::TestRuntime& t, std::string_view name) {
    const engine::GameObject* object = t.runtime.GetScenes().Find(name);
    return object && object->ActiveInHierarchy();
}
}  // namespace

// The title card shows no shared button; the home scene brings its own back.
TEST(SplashScene, ShowsTheTitleWithoutTheSharedButtons) {
    const std::string starts[] = {"", "Splash"};
    for (const std::string& start : starts) {
        SCOPED_TRACE("start: '" + start + "'");
        test::TestRuntime t;
        game::InstallGame(t.runtime, {.startScene = start});
        int splashFrames = 0;
        for (int frame = 0; frame < 600 && t.runtime.GetScenes().ActiveSceneName() != "Start"; ++frame) {
            t.Step();
            // Frames with a load pending are left out, so the buttons are not judged in the middle
            // of a scene change.
            if (t.runtime.GetScenes().ActiveSceneName() != "Splash" || t.runtime.GetScenes().LoadPending()) continue;
            ++splashFrames;
            EXPECT_FALSE(Shown(t, "HomeButton"));
            EXPECT_FALSE(Shown(t, "SoundButton"));
            // Ends the watch at the 121st counted frame, as this start need not reach "Start".
            if (start == "Splash" && splashFrames > 120) break;
        }
        // Without a counted frame the checks in the loop would never have run, and the test would
        // pass without testing anything.
        EXPECT_GT(splashFrames, 0);
        if (start.empty()) {
            t.StepSeconds(0.5);
            EXPECT_TRUE(Shown(t, "SoundButton"));
            EXPECT_FALSE(Shown(t, "HomeButton"));
        }
    }
}
