#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "TestRuntime.h"
#include "engine/core/PlatformEvent.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/SharedLayer.h"
#include "game/foundation/FillProgress.h"
#include "game/foundation/providers/IActivitiesPanel.h"
#include "game/scenes/bathing/BathingScene.h"
#include "game/scenes/bathing/BathingScenePlayer.h"
#include "game/scenes/bathing/Foam.h"
#include "game/scenes/bathing/Shower.h"
#include "game/scenes/bathing/Soap.h"
#include "game/scenes/bathing/WaterController.h"
#include "game/scenes/home/StartScene.h"
#include "game/ui/controls/HelperManager.h"

namespace test {

/// The real bath with the kept layer the boot would have built, at `fps` frames a second.
struct Bath {
    explicit Bath(double fps = 60.0, glm::ivec2 screen = {1280, 720}) : fps(fps), t({.headless = true}, TestRuntime::DefaultOptions(), screen) {
        auto& scenes = t.runtime.GetScenes();
        StartScene::Register(scenes);
        BathingScene::Register(scenes);
        SharedLayer::Build(scenes.PersistentScene());
        t.Step(1);
        scenes.LoadScene(BathingScene::NAME);
        Step(2);
        boy = BathingScenePlayer::Instance();
        soap = boy ? boy->soap.Get() : nullptr;
        shower = boy ? boy->shower.Get() : nullptr;
        for (const auto& o : t.Scene().Objects())
            if (auto* w = o->GetComponent<WaterController>()) dial = w;
        bubbles = boy ? boy->Host().GetComponentsInChildren<Foam>(true) : std::vector<Foam*>{};
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) t.runtime.Frame(1.0 / fps);
    }
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * fps + 0.5)); }
    FillProgress* Progress() {
        IActivitiesPanel* panel = t.runtime.Get<IActivitiesPanel>();
        return panel ? panel->GetActivityProgress(BathingScene::NAME) : nullptr;
    }
    /// The soap tapped, presented and picked up, as the child would.
    void HoldSoap() {
        soap->OnClick();
        StepSeconds(1.0);
        soap->InitDrag({}, 0.0f);
        soap->HostTransform().Position(FarAway());
    }
    /// Rubs the held soap over every bubble, one at a time.
    void SoapAllOver() {
        for (Foam* bubble : bubbles) {
            soap->HostTransform().Position(bubble->HostTransform().Position());
            Step(3);
        }
        StepSeconds(0.7);
    }
    /// The shower picked up (it starts to spray) and held away from him.
    void HoldShower() {
        shower->InitDrag({}, 0.0f);
        ShowerAt(FarAway());
        StepSeconds(Shower::CONE_SECONDS);
    }
    void ShowerAt(glm::vec3 nozzle) {
        shower->StopMovement();
        shower->HostTransform().Position(nozzle);
    }
    /// Right above him: the stretched water reaches his head and chest.
    glm::vec3 AboveHim() const { return boy->HostTransform().Position() + glm::vec3(0.0f, 7.6f, 0.0f); }
    glm::vec3 FarAway() const { return {-6.0f, 3.0f, 0.0f}; }
    int Showing() const {
        int n = 0;
        for (const Foam* f : bubbles) n += f->IsShowing() ? 1 : 0;
        return n;
    }
    bool HandShown() const {
        const engine::RectTransform* hand = HelperManager::Instance()->HelperTransform();
        return hand && hand->Host().ActiveSelf();
    }
    int WaterVal() const { return boy->PlayerAnimator->GetInteger("WaterVal"); }
    bool Bathing() const { return boy->PlayerAnimator->GetBool("IsBathing"); }

    double fps;
    TestRuntime t;
    BathingScenePlayer* boy = nullptr;
    Soap* soap = nullptr;
    Shower* shower = nullptr;
    WaterController* dial = nullptr;
    std::vector<Foam*> bubbles;
};

}  // namespace test
