#pragma once
#include <string>

#include "TestRuntime.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/SharedLayer.h"
#include "game/economy/showcase/VirtualItemShowcase.h"
#include "game/foundation/FillProgress.h"
#include "game/foundation/providers/IActivitiesPanel.h"
#include "game/scenes/exercise/GymMachine.h"
#include "game/scenes/exercise/GymScene.h"
#include "game/scenes/exercise/GymScenePlayer.h"
#include "game/scenes/exercise/GymSlider.h"
#include "game/scenes/home/StartScene.h"
#include "game/ui/controls/HelperManager.h"

namespace test {

/// The real gym with the kept layer the boot would have built, at `fps` frames a second.
struct Gym {
    explicit Gym(double fps = 60.0) : fps(fps), t({.headless = true}, TestRuntime::DefaultOptions(), {1280, 720}) {
        auto& scenes = t.runtime.GetScenes();
        StartScene::Register(scenes);
        GymScene::Register(scenes);
        SharedLayer::Build(scenes.PersistentScene());
        t.Step(1);
        scenes.LoadScene(GymScene::NAME);
        Step(2);
        boy = GymScenePlayer::Instance();
        slider = boy ? boy->Slider.Get() : nullptr;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) t.runtime.Frame(1.0 / fps);
    }
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * fps + 0.5)); }
    FillProgress* Progress() {
        IActivitiesPanel* panel = t.runtime.Get<IActivitiesPanel>();
        return panel ? panel->GetActivityProgress(GymScene::NAME) : nullptr;
    }
    GymMachine* Machine(const std::string& id) {
        for (const auto& o : t.Scene().Objects())
            for (GymMachine* m : o->GetComponentsInChildren<GymMachine>(true))
                if (m->PurchasedID() == id) return m;
        return nullptr;
    }
    /// The machine owned and played from the shop, as the child would.
    void Play(const std::string& id) {
        GymMachine* machine = Machine(id);
        machine->Purchase(0);
        VirtualItemShowcase* shop = VirtualItemShowcase::Instance();
        shop->ShowcaseItem(machine, false);
        shop->OnActionBtnClicked();
        Step(1);
    }
    float SliderValue() const { return slider->slider->Value(); }
    void SetSlider(float value) { slider->slider->Value(value); }
    bool HandShown() const {
        const engine::RectTransform* hand = HelperManager::Instance()->HelperTransform();
        return hand && hand->Host().ActiveSelf();
    }
    float Volume() const { return boy->PlayerSounds->Volume(); }

    double fps;
    TestRuntime t;
    GymScenePlayer* boy = nullptr;
    GymSlider* slider = nullptr;
};

}  // namespace test
