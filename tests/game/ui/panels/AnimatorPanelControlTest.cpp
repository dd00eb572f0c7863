/*
 * These tests check that a panel driven by an animator still opens and closes when its animation
 * cannot be used. With a missing or faulty controller file the control sets the panel's scale
 * directly, 1 for open and 0 for closed, and with a working one it sets a switch and leaves the
 * scale to the animation.
 */
#include <gtest/gtest.h>

#include "TempDir.h"
#include "TestRuntime.h"
#include "engine/anim/Animator.h"
#include "game/ui/panels/AnimatorPanelControl.h"

namespace {

TEST(AnimatorPanelControl, APanelWithoutItsAnimationOpensAndClosesAtOnce) {
    struct Case {
        const char* what;
        const char* controller;  // written as anim/panel.json; nullptr: no file
    };
    // The rows fail at different points: no file, nothing to parse, JSON that breaks off, JSON
    // that parses but lacks the Open switch, and states of the wrong type.
    const Case cases[] = {
        {"missing", nullptr},
        {"empty", ""},
        {"truncated", R"({"parameters": [{"name": "Open", "type": "bool"}], "states": [)"},
        {"without the switch", R"({"parameters": [], "clips": [{"name": "C", "curves": [{"property": "scale.x", "keys": [[0, 0]]}]}],
                                   "states": [{"name": "S", "clip": "C"}]})"},
        {"without states", R"({"parameters": [{"name": "Open", "type": "bool"}], "states": "many"})"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        // Each row gets its own folder, so no controller is left over from the row before. It is
        // declared before the runtime and so is removed after it.
        test::TempDir folder("panel");
        if (row.controller) folder.Write("anim/panel.json", row.controller);
        engine::RuntimeOptions options = test::TestRuntime::DefaultOptions();
        options.assetDir = folder.Path();
        test::TestRuntime t({.headless = true}, options);
        engine::GameObject& panel = t.Create("Loading");
        auto& animator = panel.AddComponent<engine::Animator>([](engine::Animator& a) { a.controllerPath = "anim/panel.json"; });
        AnimatorPanelControl control(&animator);
        EXPECT_FALSE(control.IsOpen());
        EXPECT_EQ(panel.transform.LocalScale().x, 0.0f) << "it starts hidden";
        control.OpenPanel();
        EXPECT_TRUE(control.IsOpen());
        EXPECT_EQ(panel.transform.LocalScale(), glm::vec3(1.0f));
        t.Step(3);
        control.ClosePanel();
        EXPECT_FALSE(control.IsOpen());
        EXPECT_EQ(panel.transform.LocalScale().x, 0.0f);
        EXPECT_EQ(panel.transform.LocalScale().y, 0.0f);
    }
}

TEST(AnimatorPanelControl, APanelWithItsAnimationOpensThroughIt) {
    // With the default options the controller comes from the usual assets, so this test depends on
    // the real anim/panel.json.
    test::TestRuntime t;
    engine::GameObject& panel = t.Create("Loading");
    auto& animator = panel.AddComponent<engine::Animator>([](engine::Animator& a) { a.controllerPath = "anim/panel.json"; });
    AnimatorPanelControl control(&animator);
    control.OpenPanel();
    EXPECT_TRUE(animator.GetBool(AnimatorPanelControl::OPEN));
    // This must land inside the opening animation. A clip that ends within 0.05 seconds would
    // already be at scale 1 and fail the upper check.
    t.StepSeconds(0.05);
    EXPECT_GT(panel.transform.LocalScale().x, 0.0f);
    EXPECT_LT(panel.transform.LocalScale().x, 1.0f) << "on its way open, not there at once";
}

}  // namespace
