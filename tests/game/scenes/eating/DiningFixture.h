#pragma once
#include <string>
#include <utility>
#include <vector>

#include "TestRuntime.h"
#include "engine/render/Camera.h"
#include "engine/storage/WalletStore.h"
#include "game/boot/SharedLayer.h"
#include "game/foundation/EnergyProgress.h"
#include "game/scenes/eating/EatingScene.h"
#include "game/scenes/eating/EatingScenePlayer.h"
#include "game/scenes/eating/FoodManager.h"
#include "game/scenes/home/StartScene.h"

namespace test {

/// The real breakfast table with the kept layer the boot would have built, the child owning
/// `owned` (item id, units) and the energy at `energy`.
struct Dining {
    explicit Dining(std::vector<std::pair<std::string, int>> owned, float energy = 0.5f, const char* meal = EatingScene::BREAKFAST)
        : t({.headless = true}, TestRuntime::DefaultOptions()) {
        auto& scenes = t.runtime.GetScenes();
        StartScene::Register(scenes);
        EatingScene::RegisterBreakfast(scenes);
        EatingScene::RegisterLunch(scenes);
        EatingScene::RegisterSnacks(scenes);
        EatingScene::RegisterDinner(scenes);
        SharedLayer::Build(scenes.PersistentScene());
        t.Step(1);
        for (const auto& [id, count] : owned) Wallet().AddItem(id, count);
        if (EnergyProgress* value = EnergyProgress::Instance()) value->SetVal(energy);
        scenes.LoadScene(meal);
        t.Step(2);
        boy = EatingScenePlayer::Instance();
        tray = t.Scene().Find("Tray")->GetComponent<FoodManager>();
    }

    engine::WalletStore& Wallet() { return engine::WalletStore::For(t.runtime); }
    float Energy() const { return EnergyProgress::Instance()->GetVal(); }
    float FoodStatus() const { return boy->PlayerAnimator->GetFloat("FoodStatus"); }
    bool Open() const { return boy->PlayerAnimator->GetBool("Open"); }
    /// Where his mouth is seen on screen (pixels).
    glm::vec3 Mouth() const { return engine::Camera::Main()->WorldToScreenPoint(boy->mouthTransform->Bounds().center); }
    /// The piece in slot m.
    FoodItem* InSlot(std::size_t m) const {
        const int i = tray->IndexInSlot(m);
        return i < 0 ? nullptr : tray->foods[static_cast<std::size_t>(i)].Get();
    }
    /// A frame of the finger down at `screen` with `piece` dragged, then the frame's end.
    void Drag(FoodItem* piece, glm::vec3 screen) {
        boy->OnScreenTouchDown(screen, piece);
        t.Step();
    }
    void Lift() {
        boy->OnScreenTouchUp({});
        t.Step();
    }

    TestRuntime t;
    EatingScenePlayer* boy = nullptr;
    FoodManager* tray = nullptr;
};

}  // namespace test
