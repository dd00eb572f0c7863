/*
 * These tests cover two ways to show and hide a panel, sliding it and switching it off, and a
 * button bar that moves with the scene. The strategies are called directly, without a panel or
 * manager around them, and judged by the state they leave on the scene objects. The bar reacts to
 * scene events raised by hand.
 */
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/flow/MySceneManager.h"
#include "game/ui/layout/AlignButtons.h"
#include "game/ui/panels/DeactivatePanelControl.h"
#include "game/ui/panels/MovePanelControl.h"

namespace {

TEST(PanelStrategies, ASlideStoppedHalfwayByTheOppositeRequestEndsWhereTheLastOneAsked) {
    test::TestRuntime t;
    t.Step();
    auto& rect = t.Create("Showcase").AddComponent<engine::RectTransform>();
    // The shown place comes first and the hidden one, 800 lower, second. isShown must match where
    // the panel starts, because requests for the current state are ignored.
    MovePanelControl slide(&rect, {0.0f, 0.0f}, {0.0f, -800.0f}, /*isShown=*/true);

    slide.ClosePanel();
    t.StepSeconds(0.1);
    EXPECT_LT(rect.HostTransform().LocalPosition().y, 0.0f) << "on its way down";
    slide.OpenPanel();
    // A full slide plus a small margin. If the first slide were still running, it would pull the
    // panel back towards -800.
    t.StepSeconds(MovePanelControl::SLIDE_TIME + 0.05);
    EXPECT_EQ(rect.HostTransform().LocalPosition(), glm::vec3(0.0f));
    EXPECT_TRUE(slide.IsOpen());

    slide.swift = false;
    slide.ClosePanel();
    EXPECT_EQ(rect.HostTransform().LocalPosition(), glm::vec3(0.0f, -800.0f, 0.0f)) << "without animation it jumps";
    // A place that neither state uses, so any move by the second close would show.
    rect.HostTransform().LocalPosition(glm::vec3(5.0f));
    slide.ClosePanel();  // already hidden: ignored
    EXPECT_EQ(rect.HostTransform().LocalPosition(), glm::vec3(5.0f));
}

TEST(PanelStrategies, DeactivateSwitchesTheBackdropWithThePanel) {
    test::TestRuntime t;
    engine::GameObject& panel = t.Create("Info");
    auto& backdrop = t.Create("Backdrop").AddComponent<engine::Image>();
    // The panel is switched through its object and the backdrop through its Image component, which
    // is why the checks differ.
    DeactivatePanelControl control(&panel, &backdrop);
    control.ClosePanel();
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_FALSE(backdrop.Enabled());
    EXPECT_FALSE(control.IsOpen());
    control.OpenPanel();
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_TRUE(backdrop.Enabled());
    EXPECT_TRUE(control.IsOpen());
}

TEST(ButtonBar, SitsLowAtHomeAndHighInActivities) {
    test::TestRuntime t;
    auto& bar = t.Create("Buttons").AddComponent<engine::RectTransform>();
    // The x of 40 must survive both moves, which shows that the aligner replaces only y.
    bar.anchoredPosition = {40.0f, 0.0f};
    t.Create("Aligner").AddComponent<AlignButtons>([&](AlignButtons& a) {
        a.Panel = &bar;
        a.moveUpVal = 120.0f;
        a.moveDownVal = -30.0f;
    });
    t.Step();
    MySceneManager::ActivityScene().Raise();
    EXPECT_EQ(bar.anchoredPosition, glm::vec2(40.0f, 120.0f));
    MySceneManager::StartScene().Raise();
    EXPECT_EQ(bar.anchoredPosition, glm::vec2(40.0f, -30.0f));
}

}  // namespace
