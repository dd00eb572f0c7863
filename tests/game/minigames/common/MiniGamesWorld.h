#pragma once
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "TestRuntime.h"
#include "engine/core/PlatformEvent.h"
#include "engine/storage/WalletStore.h"
#include "game/FirstRunGift.h"
#include "game/boot/GameSetup.h"
#include "game/foundation/providers/IAdBreaks.h"
#include "game/ui/flow/MySceneManager.h"

namespace test {

/// Holds each break's "go on" until the test lets it run.
struct HeldBreaks : engine::Object, IAdBreaks {
    int asked = 0;
    std::function<void()> complete;
    void ShowAdIfApplicable(std::function<void()> onComplete) override {
        ++asked;
        complete = std::move(onComplete);
    }
    void Finish() {
        if (auto go = std::exchange(complete, nullptr)) go();
    }
};

/// The whole game booted to the room, its breaks held by the test.
struct MiniGamesWorld : ::testing::Test {
    void SetUp() override {
        TakeTheFirstRunGift();
        game::InstallGame(t.runtime, {});
        t.StepSeconds(2.0);
        t.runtime.Provide<IAdBreaks>(breaks);
        ASSERT_EQ(Scene(), "Start");
    }
    std::string Scene() { return t.runtime.GetScenes().ActiveSceneName(); }
    /// Through the loading cover, until it has gone.
    void Go(const std::string& scene) {
        MySceneManager::Instance()->LoadScene(scene, ActivityType::OTHERS, true);
        SettleLoad();
    }
    void SettleLoad() { t.StepSeconds(1.6); }
    void BackKey() {
        t.platform.Push({.kind = engine::PlatformEvent::Kind::KeyDown, .key = engine::Key::Back});
        t.Step();
        t.platform.Push({.kind = engine::PlatformEvent::Kind::KeyUp, .key = engine::Key::Back});
        t.Step();
    }
    int Coins() { return engine::WalletStore::For(t.runtime).Balance(); }

    TestRuntime t;
    HeldBreaks breaks;
};

}  // namespace test
