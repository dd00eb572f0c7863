/*
 * Runs the boot as one routine that loads two scenes in turn, each filling half of the bar, and
 * then destroys its own host. The host is kept across scene loads, because the routine has to go
 * on after the scene it started in is replaced.
 */
#include "game/boot/PreSplash.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Runtime.h"
#include "game/boot/SplashScene.h"

void PreSplash::OnCreate() {
    engine::Log::SetDebugEnabled(false);
    GetRuntime().GetScenes().DontDestroyOnLoad(Host());
}

void PreSplash::OnStart() {
    if (engine::Platform* platform = GetRuntime().GetPlatform()) platform->KeepScreenOn(true);
    StartRoutine(Boot("Splash", "Start"));
}

void PreSplash::Bar(float value) {
    if (slider) slider->Value(value);
}

engine::Routine PreSplash::LoadHalf(std::string name, float base, double notBefore, bool last) {
    const std::shared_ptr<engine::AsyncLoad> load = GetRuntime().GetScenes().LoadSceneAsync(name);
    if (!load) {
        // Only this half ends here; Boot carries on with its next step.
        engine::Log::Error("boot", "cannot load '" + name + "'");
        co_return;
    }
    load->AllowSceneActivation(false);
    while (!load->IsDone()) {
        // With base 0.5 and progress 0.6 the bar shows 0.8.
        Bar(base + std::clamp(load->Progress(), 0.0f, 1.0f) * 0.5f);
        // The first test lets the release happen once; the loop then runs on until the load is
        // done.
        if (!load->AllowSceneActivation() && load->Progress() >= READY && Now() >= notBefore) {
            if (last && slider) slider->Host().SetActive(false);
            load->AllowSceneActivation(true);
        }
        co_await engine::NextFrame();
    }
}

double PreSplash::Now() const { return GetRuntime().GetTime().TimeSinceStart(); }

engine::Routine PreSplash::Boot(std::string splash, std::string home) {
    co_await LoadHalf(splash, 0.0f, 0.0, false);
    // The title stays long enough to be seen, and the bar is gone before the room shows.
    const double titleUntil = Now() + SplashScene::MIN_SECONDS;
    co_await LoadHalf(home, 0.5f, titleUntil, true);
    GetRuntime().Destroy(Host());
}
