// Per-frame cost of the tween system (50 tweens) and of one animation controller driving a
// 20-part figure with 15 states: the load of the home scene's boy plus a busy panel.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace {

// A fixed step, so the animated time per iteration does not depend on how fast the machine runs.
constexpr double FRAME = 1.0 / 60.0;
constexpr int PARTS = 20;
constexpr int STATES = 15;

// Built by appending: GCC 12 misreads `"P" + std::to_string(i)` under -O2 as an overlapping copy.
std::string Label(const std::string& prefix, int i) {
    std::string s = prefix;
    s.append(std::to_string(i));
    return s;
}

// Installs just the tween and animation systems, so no game content adds to the load. The platform
// comes before the runtime, which holds its address from construction on.
struct World {
    engine::HeadlessPlatform platform;
    engine::Runtime runtime{engine::RuntimeOptions{}, &platform};
    World() {
        engine::InstallTweens(runtime);
        engine::InstallAnimation(runtime);
    }
    engine::Scene& Scene() { return runtime.GetScenes().ActiveScene(); }
};

// Cycles through four kinds of tween by index, each on its own object and with a loop count of -1.
// For 50 tweens that makes 13 moves, 13 scales, 12 rotations and 12 paths.
void StartTweens(World& w, int count) {
    for (int i = 0; i < count; ++i) {
        auto& o = w.Scene().CreateObject(Label("T", i));
        const float f = static_cast<float>(i);
        switch (i % 4) {
            case 0: engine::Tween::LocalMove(o.transform, {f, 2.0f, 0.0f}, 0.7f).SetLoops(-1, engine::LoopType::Yoyo); break;
            case 1: engine::Tween::Scale(o.transform, 1.5f, 0.4f).SetEase(engine::Ease::OutBack).SetLoops(-1, engine::LoopType::Yoyo); break;
            case 2: engine::Tween::LocalRotate(o.transform, {0.0f, 0.0f, 90.0f}, 1.1f).SetEase(engine::Ease::InOutSine).SetLoops(-1); break;
            default:
                engine::Tween::LocalPath(o.transform, {{1, 1, 0}, {2, 0, 0}, {3, 1, 0}}, 1.3f, engine::PathType::CatmullRom)
                    .SetLoops(-1, engine::LoopType::Yoyo);
        }
    }
}

// A figure shaped like the boy: a body, limbs, a head with eyes, pupils, lids, brows, mouth...
engine::GameObject& BuildFigure(World& w, std::vector<std::string>& paths) {
    // The root's name stays out of the recorded paths: they start at Body, relative to the object
    // that later carries the Animator.
    auto& root = w.Scene().CreateObject("Figure");
    std::vector<engine::GameObject*> parts{&root.CreateChild("Body")};
    paths.push_back("Body");
    for (int i = 1; i < PARTS; ++i) {
        // Parts 1 to 5 hang on the body, 6 to 11 on part 5, and 12 to 19 on parts 6 to 11 in turn:
        // 12 goes to 6, 17 to 11, 18 to 6 again. The parent's index is always below i, so it
        // already exists. Part 12 gets the path Body/P5/P6/P12.
        const int parent = i < 6 ? 0 : (i < 12 ? 5 : 6 + (i % 6));
        parts.push_back(&parts[parent]->CreateChild(Label("P", i)));
        paths.push_back(Label(paths[parent] + "/P", i));
    }
    return root;
}

// Makes one looping one-second clip per state, with three curves for each path. Twenty parts and
// 15 states give 60 curves a clip and 900 in all. The paths must be those BuildFigure recorded,
// since curves name their targets by path.
nlohmann::json FigureController(const std::vector<std::string>& paths) {
    using nlohmann::json;
    json doc;
    doc["parameters"] = json::array({{{"name", "Pose"}, {"type", "int"}}, {{"name", "Poke"}, {"type", "trigger"}},
                                     {{"name", "Talking"}, {"type", "bool"}}});
    json clips = json::array(), states = json::array(), transitions = json::array();
    for (int s = 0; s < STATES; ++s) {
        json curves = json::array();
        for (std::size_t p = 0; p < paths.size(); ++p) {
            // Gives each part and state its own amplitude, from 0 for the body in S0 up to 0.33
            // for part 19 in S14. There the rotation peaks at 3.3 and the scale at 1.33.
            const float k = 0.01f * static_cast<float>(p + s);
            curves.push_back({{"path", paths[p]}, {"property", "position.y"}, {"keys", {{0, 0}, {0.3, k}, {0.6, -k}, {1, 0}}}});
            curves.push_back({{"path", paths[p]}, {"property", "rotation.z"}, {"keys", {{0, 0}, {0.5, 10 * k}, {1, 0}}}});
            curves.push_back({{"path", paths[p]}, {"property", "scale.x"}, {"keys", {{0, 1}, {0.5, 1 + k}, {1, 1}}}});
        }
        const std::string name = Label("S", s);
        clips.push_back({{"name", name}, {"length", 1.0}, {"curves", curves}, {"events", {{{"time", 0.5}, {"name", "Step"}}}}});
        states.push_back({{"name", name}, {"clip", name}, {"loop", true}});
        // Each state answers to one value of Pose, so setting the number picks the target from
        // wherever the figure is.
        transitions.push_back({{"from", "any"}, {"to", name}, {"duration", 0.1},
                               {"conditions", {{{"parameter", "Pose"}, {"mode", "equals"}, {"value", s}}}}});
        transitions.push_back({{"from", name}, {"to", "S0"}, {"conditions", {{{"parameter", "Poke"}}}}});
    }
    doc["clips"] = clips;
    doc["states"] = states;
    doc["transitions"] = transitions;
    return doc;
}

// BuildFigure must run first, as it fills the paths the controller is made from. The controller is
// set in the callback given to AddComponent.
engine::Animator& StartFigure(World& w) {
    std::vector<std::string> paths;
    auto& figure = BuildFigure(w, paths);
    const auto controller = engine::AnimatorController::FromJson(FigureController(paths), "bench-figure");
    return figure.AddComponent<engine::Animator>([&](engine::Animator& a) { a.Controller(controller); });
}

void BM_Tweens50(benchmark::State& state) {
    World w;
    StartTweens(w, 50);
    auto* tweens = w.runtime.FindSystem<engine::TweenSystem>();
    // Updates the system directly instead of running a whole frame, which keeps the rest of the
    // runtime out of the figure.
    for (auto _ : state) tweens->Update(FRAME);
    state.counters["tweens"] = static_cast<double>(tweens->ActiveCount());
}
BENCHMARK(BM_Tweens50)->Unit(benchmark::kMicrosecond);

void BM_Animator20Parts15States(benchmark::State& state) {
    World w;
    engine::Animator& anim = StartFigure(w);
    int frame = 0;
    for (auto _ : state) {
        // The counter is raised before the test, so the first change comes on frame 30 with Pose
        // 1. Frame 420 gives 14 and frame 450 wraps to 0.
        if (++frame % 30 == 0) anim.SetInteger("Pose", (frame / 30) % STATES);  // a cross-fade every half second
        anim.Update(FRAME);
    }
}
BENCHMARK(BM_Animator20Parts15States)->Unit(benchmark::kMicrosecond);

void BM_TweensAndFigurePerFrame(benchmark::State& state) {
    World w;
    StartTweens(w, 50);
    engine::Animator& anim = StartFigure(w);
    auto* tweens = w.runtime.FindSystem<engine::TweenSystem>();
    // Here the figure is advanced through its system, after the tweens, rather than by a direct
    // call to the Animator.
    auto* animation = w.runtime.FindSystem<engine::AnimationSystem>();
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 30 == 0) anim.SetInteger("Pose", (frame / 30) % STATES);
        tweens->Update(FRAME);
        animation->Update(FRAME);
    }
}
BENCHMARK(BM_TweensAndFigurePerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
