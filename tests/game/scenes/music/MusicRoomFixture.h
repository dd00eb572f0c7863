#pragma once
#include <string>

#include "RoomItems.h"
#include "TestRuntime.h"
#include "engine/storage/WalletStore.h"
#include "game/boot/SharedLayer.h"
#include "game/economy/showcase/VirtualItemShowcase.h"
#include "game/foundation/FillProgress.h"
#include "game/foundation/providers/IActivitiesPanel.h"
#include "game/scenes/home/StartScene.h"
#include "game/scenes/music/MusicInstrumet.h"
#include "game/scenes/music/MusicScene.h"
#include "game/scenes/music/MusicalScenePlayer.h"
#include "game/scenes/music/PlayInstrument.h"

namespace test {

/// The real music room with the kept layer the boot would have built, at 60 frames a second.
struct MusicRoom {
    explicit MusicRoom(int coins = 0) : t({.headless = true}, TestRuntime::DefaultOptions(), {1280, 720}) {
        auto& scenes = t.runtime.GetScenes();
        StartScene::Register(scenes);
        MusicScene::Register(scenes);
        SharedLayer::Build(scenes.PersistentScene());
        t.Step(1);
        if (coins > 0) engine::WalletStore::For(t.runtime).AddFunds(coins);
        scenes.LoadScene(MusicScene::NAME);
        Step(3);
        boy = MusicalScenePlayer::Instance();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) t.runtime.Frame(1.0 / 60.0);
    }
    FillProgress* Progress() {
        IActivitiesPanel* panel = t.runtime.Get<IActivitiesPanel>();
        return panel ? panel->GetActivityProgress(MusicScene::NAME) : nullptr;
    }
    MusicInstrumet* Instrument(const std::string& id) { return test::ShopItem<MusicInstrumet>(t.Scene(), id); }
    /// Shows `id` in the showcase, as the arrows would.
    void Browse(const std::string& id) {
        VirtualItemShowcase* showcase = VirtualItemShowcase::Instance();
        showcase->ShowcaseItem(Instrument(id), false);
        Step();
    }
    /// The showcase's action button on the item shown.
    void PressPlay() {
        VirtualItemShowcase::Instance()->OnActionBtnClicked();
        Step();
    }
    engine::Animator& Anim() { return *boy->PlayerAnimator.Get(); }
    engine::AudioSource& Voice() { return *boy->PlayerSounds.Get(); }
    /// The panel up, or "" when none is.
    std::string PanelUp() {
        for (const auto& panel : PlayInstrument::Instance()->instruments)
            if (panel->ActiveSelf()) return panel->Name();
        return "";
    }

    TestRuntime t;
    MusicalScenePlayer* boy = nullptr;
};

}  // namespace test
