/*
 * Plays the whole program headless on input drawn from a seed and judges it by its exit code and
 * its trace. RunMonkey gives each run a folder of its own and returns the trace twice, as parsed
 * events and as raw text. The first test compares the raw text of short runs, to show that the
 * seed decides the visit. The second plays longer runs in parallel and counts events in the parsed
 * traces.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <thread>

#include "TempDir.h"
#include "e2e/ProgramRun.h"
#include "engine/platform/headless/MonkeyInput.h"
#include "game/boot/SceneTable.h"

using e2e::ProgramRun;

namespace {

struct MonkeyRun {
    std::vector<nlohmann::json> trace;
    std::string traceText;
    int exitCode = -1;
};

// Enough frames for the boot and a full round of scene jumps (at most 720 frames apart, each
// scene once a round), and one jump more.
std::uint64_t FramesToReachEveryScene() {
    // With 10 scenes this would be 720 * 11 = 7920 frames after the first jump.
    return engine::MonkeyInput::FIRST_JUMP_FRAME + 720 * (game::SceneTable().size() + 1);
}

// The name keeps the folders of runs playing at the same time apart. The trace is read in full
// before returning, because dir lives only as long as this call.
MonkeyRun RunMonkey(std::uint64_t seed, std::uint64_t frames, const std::string& name) {
    const test::TempDir dir("e2e-monkey-" + name);
    const auto trace = dir / "trace.jsonl";
    MonkeyRun run;
    run.exitCode = ProgramRun::Run("--headless --no-render --monkey " + std::to_string(seed) + " --frames " +
                                       std::to_string(frames) + " --data-dir '" + (dir / "data").string() + "' --trace '" +
                                       trace.string() + "'",
                                   dir);
    run.trace = ProgramRun::ReadTrace(trace);
    std::ifstream in(trace);
    run.traceText.assign(std::istreambuf_iterator<char>(in), {});
    return run;
}

}  // namespace

TEST(MonkeyE2E, TheSameSeedPlaysTheSameVisitAndAnotherSeedAnother) {
    const MonkeyRun first = RunMonkey(7, 2000, "a");
    const MonkeyRun again = RunMonkey(7, 2000, "b");
    const MonkeyRun other = RunMonkey(8, 2000, "c");
    for (const MonkeyRun* run : {&first, &again, &other}) ASSERT_EQ(run->exitCode, 0);
    // Two empty traces would be equal and prove nothing.
    ASSERT_FALSE(first.traceText.empty());
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both traces whole on a failure.
    EXPECT_TRUE(first.traceText == again.traceText) << "two runs of one seed wrote different traces";
    EXPECT_FALSE(first.traceText == other.traceText) << "seeds 7 and 8 played the same visit";
}

TEST(MonkeyE2E, ReachesEverySceneKeepsPlayingThroughQuitsAndOpensOnlyPastTheGate) {
    const std::uint64_t frames = FramesToReachEveryScene();
    const std::uint64_t seeds[] = {1u, 2u, 3u, 5u};
    // The runs are separate programs: side by side, the test takes as long as one of them.
    std::vector<MonkeyRun> runs(std::size(seeds));
    std::vector<std::thread> players;
    // Each thread writes its own element of runs, which already has its full size, and takes i by
    // value because the loop moves on.
    for (std::size_t i = 0; i < runs.size(); ++i)
        players.emplace_back([&, i] { runs[i] = RunMonkey(seeds[i], frames, std::to_string(seeds[i])); });
    for (std::thread& player : players) player.join();
    // Summed over the seeds and checked after the loop, since a single seed may miss one of them.
    std::size_t panels = 0, dialogs = 0, quits = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE("seed " + std::to_string(seeds[i]));
        const MonkeyRun& run = runs[i];
        ASSERT_EQ(run.exitCode, 0);

        std::set<std::string> loaded;
        for (const auto& e : ProgramRun::Events(run.trace, "scene_loaded")) loaded.insert(e["name"].get<std::string>());
        for (const game::SceneEntry& scene : game::SceneTable()) EXPECT_TRUE(loaded.contains(std::string(scene.name))) << scene.name;

        const auto done = ProgramRun::Events(run.trace, "monkey_done");
        ASSERT_EQ(done.size(), 1u);
        EXPECT_EQ(done[0]["frame"], frames) << "the run ended before its last frame";
        EXPECT_EQ(done[0]["scenes"].size(), game::SceneTable().size());
        EXPECT_GT(done[0]["events"].get<int>(), 0);
        EXPECT_EQ(ProgramRun::Events(run.trace, "app_quit").size(), 1u);

        // The closing slash keeps out a sibling folder whose name merely starts the same, as
        // "assets-old" does with "assets".
        const std::string ownPages = "file://" + std::filesystem::canonical(BIMBLY_SOURCE_ASSETS).string() + "/";
        const auto opened = ProgramRun::Events(run.trace, "open_address");
        for (const auto& e : opened) {
            const std::string address = e["address"];
            EXPECT_TRUE(address.starts_with("https://") || address.starts_with("http://") || address.starts_with(ownPages)) << address;
        }
        // A right answer may lead somewhere other than an address, so there may be more answers
        // than addresses, but not fewer.
        std::size_t answered = 0;
        for (const auto& e : ProgramRun::Events(run.trace, "parental_gate")) answered += e["result"] == "right";
        EXPECT_LE(opened.size(), answered) << "each address opened needs its own right answer at the gate";
        panels += ProgramRun::Events(run.trace, "panel_opened").size();
        dialogs += ProgramRun::Events(run.trace, "dialog_opened").size();
        quits += ProgramRun::Events(run.trace, "quit_action").size();
    }
    EXPECT_GT(panels, 0u);
    EXPECT_GT(dialogs, 0u);
    EXPECT_GT(quits, 0u) << "no seed reached the quit dialog's quit, so nothing showed that a run outlives it";
}
