#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "ActivityRoom.h"
#include "engine/core/PlatformEvent.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/scenes/bathing/BathingScene.h"
#include "game/scenes/bathing/BathingScenePlayer.h"
#include "game/scenes/bathing/Foam.h"
#include "game/scenes/bathing/Shower.h"
#include "game/scenes/bathing/Soap.h"
#include "game/scenes/bathing/WaterController.h"

namespace test {

/// The real bath with the kept layer the boot would have built, at `fps` frames a second.
struct Bath : ActivityRoom {
    explicit Bath(double fps = 60.0, glm::ivec2 screen = {1280, 720}) : ActivityRoom(fps, screen) {
        Enter(BathingScene::Register, BathingScene::NAME);
        boy = BathingScenePlayer::Instance();
        soap = boy ? boy->soap.Get() : nullptr;
        shower = boy ? boy->shower.Get() : nullptr;
        for (const auto& o : t.Scene().Objects())
            if (auto* w = o->GetComponent<WaterController>()) dial = w;
        bubbles = boy ? boy->Host().GetComponentsInChildren<Foam>(true) : std::vector<Foam*>{};
    }

    FillProgress* Progress() { return ProgressOf(BathingScene::NAME); }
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
    int WaterVal() const { return boy->PlayerAnimator->GetInteger("WaterVal"); }
    bool Bathing() const { return boy->PlayerAnimator->GetBool("IsBathing"); }

    BathingScenePlayer* boy = nullptr;
    Soap* soap = nullptr;
    Shower* shower = nullptr;
    WaterController* dial = nullptr;
    std::vector<Foam*> bubbles;
};

}  // namespace test
