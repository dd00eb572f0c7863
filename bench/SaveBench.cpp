// What a frame pays for a commit of the save on disk: a payment with its record (the wallet and
// the store in one transaction), the way the game makes one, on a save file in the temporary
// folder. Run it beside a busy disk (a copy of a large file, another program's writes) to see
// what a frame meets then; "worst_ms" is the slowest commit of the run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/storage/Database.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/WalletStore.h"

namespace {

// state.range(0): milliseconds between two payments, 0 for back to back (the game makes at most
// about one a second; paced, the disk is as busy as the machine makes it, not as this loop does).
void BM_PaymentCommitToDisk(benchmark::State& state) {
    const auto pause = std::chrono::milliseconds(state.range(0));
    const auto dir = std::filesystem::temp_directory_path() / ("save-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    double worst = 0.0;
    int over5ms = 0;
    {
        auto database = engine::Database::Open(dir / "save.db");
        engine::KeyValueStore store(*database);
        engine::WalletStore wallet(*database, nullptr);
        const std::string record(4000, 'r');
        int round = 0;
        for (auto _ : state) {
            if (pause.count() > 0) {
                state.PauseTiming();
                std::this_thread::sleep_for(pause);
                state.ResumeTiming();
            }
            const auto start = std::chrono::steady_clock::now();
            wallet.AddFunds(1, [&] {
                store.SetInt("CoinCollector_coinsEarned", round);
                store.SetString("PlayerInfoJsonData", record + std::to_string(round));
            });
            ++round;
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            worst = std::max(worst, ms);
            over5ms += ms > 5.0;
        }
    }
    std::filesystem::remove_all(dir);
    state.counters["worst_ms"] = worst;
    state.counters["over_5ms"] = over5ms;
}
BENCHMARK(BM_PaymentCommitToDisk)->Arg(0)->Unit(benchmark::kMicrosecond)->MinTime(3.0);
BENCHMARK(BM_PaymentCommitToDisk)->Arg(20)->Unit(benchmark::kMicrosecond)->Iterations(400);

}  // namespace
