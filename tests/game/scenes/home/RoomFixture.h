#pragma once
#include "TestRuntime.h"
#include "game/boot/SharedLayer.h"
#include "game/scenes/home/StartScene.h"
#include "game/FirstRunGift.h"

namespace test {

/// The real room with the kept layer the boot would have built, two frames in, for a child
/// who has taken the first-run gift.
inline void OpenRoom(TestRuntime& t) {
    TakeTheFirstRunGift();
    auto& scenes = t.runtime.GetScenes();
    StartScene::Register(scenes);
    SharedLayer::Build(scenes.PersistentScene());
    scenes.LoadScene(StartScene::NAME);
    t.Step(2);
}

}  // namespace test
