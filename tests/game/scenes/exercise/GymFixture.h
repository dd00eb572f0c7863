#pragma once
#include <string>

#include "ActivityRoom.h"
#include "RoomItems.h"
#include "game/economy/showcase/VirtualItemShowcase.h"
#include "game/scenes/exercise/GymMachine.h"
#include "game/scenes/exercise/GymScene.h"
#include "game/scenes/exercise/GymScenePlayer.h"
#include "game/scenes/exercise/GymSlider.h"

namespace test {

/// The real gym with the kept layer the boot would have built, at `fps` frames a second.
struct Gym : ActivityRoom {
    explicit Gym(double fps = 60.0) : ActivityRoom(fps) {
        Enter(GymScene::Register, GymScene::NAME);
        boy = GymScenePlayer::Instance();
        slider = boy ? boy->Slider.Get() : nullptr;
    }

    FillProgress* Progress() { return ProgressOf(GymScene::NAME); }
    GymMachine* Machine(const std::string& id) { return ShopItem<GymMachine>(t.Scene(), id); }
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
    float Volume() const { return boy->PlayerSounds->Volume(); }

    GymScenePlayer* boy = nullptr;
    GymSlider* slider = nullptr;
};

}  // namespace test
