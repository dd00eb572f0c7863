/*
 * Sets up the bedroom on a headless runtime so that tests can work the light switch and ask what
 * state the boy is in. The constructor registers the scenes, builds the shared layer, provides the
 * ads and sets his sleep, and only then loads the bedroom and picks up the player. Tests then call
 * Press and read the small queries, which look at the live objects each time.
 */
#pragma once
#include <functional>
#include <utility>

#include "TestRuntime.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/SharedLayer.h"
#include "game/character/BasePlayer.h"
#include "game/foundation/providers/IInterstitials.h"
#include "game/scenes/home/StartScene.h"
#include "game/scenes/rooms/SleepScene.h"
#include "game/scenes/rooms/SleepingScenePlayer.h"
#include "game/ui/controls/HelperManager.h"

namespace test {

/// An ad manager that is always ready and whose clip closes when the test says.
struct ReadyAds : engine::Object, IInterstitials {
    engine::Event<bool> ready;
    int shown = 0;
    std::function<void()> close;
    engine::Event<bool>& AdReady() override { return ready; }
    bool IsAdReady() override { return true; }
    // Keeps the callback without running it, so the clip counts as open until the test calls
    // close. Before the first ad close is empty, and a further ad replaces it.
    void ShowAd(std::function<void()> onComplete, bool) override {
        ++shown;
        close = std::move(onComplete);
    }
};

/// The real bedroom with the kept layer the boot would have built, the ads ready, and his
/// sleep at `sleep` when he comes in.
struct Bedroom {
    explicit Bedroom(float sleep = 0.0f) : t({.headless = true}, TestRuntime::DefaultOptions()) {
        auto& scenes = t.runtime.GetScenes();
        StartScene::Register(scenes);
        SleepScene::Register(scenes);
        SharedLayer::Build(scenes.PersistentScene());
        t.runtime.Provide<IInterstitials>(ads);
        t.Step(1);
        // Set before the scene loads, so that he comes in with this value.
        if (FillProgress* value = Progress()) value->SetVal(sleep);
        scenes.LoadScene(SleepScene::NAME);
        t.Step(2);
        boy = SleepingScenePlayer::Instance();
    }

    FillProgress* Progress() { return FindActivityProgress(t.runtime, SleepScene::NAME); }
    float Sleep() { return Progress()->GetVal(); }
    TogglerObject& Switch() const { return *boy->light; }
    bool LightOn() const { return boy->light->IsOn; }
    // Clicks the switch directly, without pointer input, then runs one frame.
    void Press() {
        Switch().OnClick();
        t.Step();
    }
    bool OfferShown() const { return boy->sleepWatchVideo->button->ActiveSelf(); }
    bool Asleep() const { return boy->PlayerAnimator->IsTag("Activity"); }
    // A missing hand counts as not shown.
    bool HandShown() const {
        const engine::RectTransform* hand = HelperManager::Instance()->HelperTransform();
        return hand && hand->Host().ActiveSelf();
    }

    TestRuntime t;
    ReadyAds ads;
    SleepingScenePlayer* boy = nullptr;
};

}  // namespace test
