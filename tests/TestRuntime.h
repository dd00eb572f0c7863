#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/setup/EngineSetup.h"

namespace test {

/// A headless runtime with an in-memory save, stepped frame by frame on the virtual clock.
/// Every trace line is kept in `trace` for assertions.
struct TestRuntime {
    explicit TestRuntime(engine::EngineSetup setup = {.headless = true}, engine::RuntimeOptions options = DefaultOptions(),
                         glm::ivec2 screen = {1280, 720})
        : platform(screen), runtime(std::move(options), &platform) {
        runtime.GetTrace().Listen([this](const nlohmann::json& line) { trace.push_back(line); });
        engine::InstallEngineSystems(runtime, setup);
    }

    static engine::RuntimeOptions DefaultOptions() {
        engine::RuntimeOptions o;
        o.assetDir = BIMBLY_SOURCE_ASSETS;
        o.render = false;
        return o;
    }

    engine::Scene& Scene() { return runtime.GetScenes().ActiveScene(); }
    engine::GameObject& Create(std::string name) { return Scene().CreateObject(std::move(name)); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime.Frame(platform.NextFrameDelta());
    }
    /// Steps frames with drawing on: a check of what is drawn (words measured as they are
    /// drawn, the pictures and texts made a frame at a time) needs only the frames before it.
    void StepDrawn(int frames = 10) {
        const bool drew = runtime.Options().render;
        runtime.SetRender(true);
        Step(frames);
        runtime.SetRender(drew);
    }
    /// Steps whole frames until at least this much game time has passed.
    void StepSeconds(double seconds) {
        const double until = runtime.GetTime().TimeSinceStart() + seconds - 1e-9;
        while (runtime.GetTime().TimeSinceStart() < until) Step();
    }
    std::vector<nlohmann::json> Events(const std::string& name) const {
        std::vector<nlohmann::json> found;
        for (const auto& line : trace)
            if (line["event"] == name) found.push_back(line);
        return found;
    }

    engine::HeadlessPlatform platform;
    // Before the runtime, so that what its teardown writes (a last commit) still has a place.
    std::vector<nlohmann::json> trace;
    engine::Runtime runtime;
};

}  // namespace test
