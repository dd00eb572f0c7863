#include "game/boot/PreSplash.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Runtime.h"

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

engine::Routine PreSplash::LoadHalf(std::string name, float base) {
    const std::shared_ptr<engine::AsyncLoad> load = GetRuntime().GetScenes().LoadSceneAsync(name);
    if (!load) {
        engine::Log::Error("boot", "cannot load '" + name + "'");
        co_return;
    }
    while (!load->IsDone()) {
        Bar(base + std::clamp(load->Progress(), 0.0f, 1.0f) * 0.5f);
        co_await engine::NextFrame();
    }
}

engine::Routine PreSplash::Boot(std::string splash, std::string home) {
    co_await LoadHalf(splash, 0.0f);
    co_await LoadHalf(home, 0.5f);
    Bar(1.0f);
    co_await engine::Seconds(0.2);
    GetRuntime().Destroy(Host());
}
