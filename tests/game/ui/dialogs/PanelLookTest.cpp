#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "PictureRead.h"
#include "TempDir.h"
#include "TestRuntime.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/ui/LoadingPanelView.h"
#include "game/ui/dialogs/DialogBoxCreator.h"
#include "game/ui/panels/PanelManager.h"

namespace {

// Renders the dialog and the loading panel headless and keeps the pictures in a temp folder
// (bimbly_panels/) to be looked at; the checks below catch a panel that did not show at all.

class PanelLook : public ::testing::TestWithParam<glm::ivec2> {
protected:
    // Ten frames a second: enough to play the animations, and few frames to draw.
    PanelLook() : platform(GetParam(), 10.0), runtime(Options(), &platform) {
        engine::InstallEngineSystems(runtime, {.headless = true});
        runtime.Frame(platform.NextFrameDelta());
        engine::Scene& scene = runtime.GetScenes().ActiveScene();
        scene.CreateObject("PanelManager").AddComponent<PanelManager>();
        canvas = &scene.CreateObject("PanelCanvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::RectTransform>();
        // A bright wall behind, so the dimmed backdrop can be judged.
        engine::GameObject& room = scene.CreateObject("Room", canvas);
        room.AddComponent<engine::RectTransform>().Stretch();
        room.AddComponent<engine::Image>([](engine::Image& i) { i.color = {1.0f, 0.93f, 0.75f, 1.0f}; });
    }
    // Static because the constructor calls it in its initialiser list, before the runtime exists.
    static engine::RuntimeOptions Options() {
        engine::RuntimeOptions o = test::TestRuntime::DefaultOptions();
        o.render = true;
        return o;
    }
    // Runs whole frames until the time is reached, so it may overshoot: at ten frames a second,
    // 0.05 s still takes a full frame of 0.1 s.
    void StepSeconds(double s) {
        const double until = runtime.GetTime().TimeSinceStart() + s;
        while (runtime.GetTime().TimeSinceStart() < until) runtime.Frame(platform.NextFrameDelta());
    }
    // The height in the name keeps the two screen sizes apart, as in room_720.png and
    // room_1080.png.
    std::filesystem::path Shot(const char* name) {
        auto file = shots / (std::string(name) + "_" + std::to_string(GetParam().y) + ".png");
        EXPECT_TRUE(platform.SaveScreenshot(file));
        return file;
    }

    test::TempDir shots{"panels"};
    // Must stay above runtime, which is given its address: members are built in this order and
    // destroyed in reverse.
    engine::HeadlessPlatform platform;
    engine::Runtime runtime;
    engine::GameObject* canvas = nullptr;
};

TEST_P(PanelLook, TwoButtonDialogOpensOverADimmedRoom) {
    StepSeconds(0.05);
    const test::Rgb before = test::PixelAt(Shot("room"), 0.03f, 0.5f);
    auto& creator = canvas->AddComponent<DialogBoxCreator>([&](DialogBoxCreator& c) {
        c.panel = canvas->GetComponent<engine::RectTransform>();
    });
    creator.CreateNewDialogBox(PhraseBuilder("Dialog_QuittingGame"), PhraseBuilder("Dialog_LetsPlay"),
                               PhraseBuilder("Dialog_IWillComeBack"), true, nullptr);
    StepSeconds(0.6);
    const auto file = Shot("dialog_two_buttons");
    const test::Rgb edge = test::PixelAt(file, 0.03f, 0.5f);
    EXPECT_LT(edge.r + edge.g + edge.b, before.r + before.g + before.b) << "the room is dimmed";
    const test::Rgb card = test::PixelAt(file, 0.5f, 0.62f);
    EXPECT_GT(card.r, 230) << "the cream card shows in the middle";
    EXPECT_GT(card.g, 220);

    // The one-button form with a close button, as a tired boy asks for food.
    PanelManager::Instance()->RemoveLastPanel();
    StepSeconds(0.3);
    creator.CreateNewDialogBox(PhraseBuilder("Dialog_TiredNeedEnergy"), PhraseBuilder("Dialog_FeedMe"), true, nullptr);
    StepSeconds(0.6);
    // Near its right end, where its words never reach.
    const test::Rgb button = test::PixelAt(Shot("dialog_tired"), 0.5f + 215.0f / 1280.0f, 0.5f - 155.0f / 720.0f);
    EXPECT_GT(button.g, 150) << "the green main button sits centred at the bottom of the card";
    EXPECT_LT(button.r, 120);
}

TEST_P(PanelLook, LoadingPanelMidLoad) {
    engine::GameObject& root = runtime.GetScenes().ActiveScene().CreateObject("LoadingPanel", canvas);
    LoadingPanelView::Parts parts = LoadingPanelView::Build(root);
    ASSERT_NE(parts.slider, nullptr);
    ASSERT_NE(parts.animator, nullptr);
    parts.animator->SetBool("Open", true);
    parts.slider->Value(0.45f);
    StepSeconds(0.7);
    const auto file = Shot("loading_mid");
    const test::Rgb sky = test::PixelAt(file, 0.5f, 0.95f);
    EXPECT_GT(sky.b, 200) << "the sky-blue screen covers the room";
}

// The second argument names the runs by size, such as 1280x720, in place of a bare index.
INSTANTIATE_TEST_SUITE_P(Screens, PanelLook, ::testing::Values(glm::ivec2(1280, 720), glm::ivec2(1920, 1080)),
                         [](const auto& info) { return std::to_string(info.param.x) + "x" + std::to_string(info.param.y); });

}  // namespace
