// The item catalogue read at the first look of a run, and a purchase as the showcase makes it:
// the item marked owned and the coins taken, each committed to a save file on disk and
// announced to a listener. Goals: under 2 ms each.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/BenchOptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/storage/WalletStore.h"
#include "game/economy/ConsumableObject.h"
#include "game/economy/ItemCatalogue.h"

namespace {

void BM_CatalogueRead(benchmark::State& state) {
    const engine::Assets assets(BIMBLY_SOURCE_ASSETS);
    std::size_t items = 0;
    for (auto _ : state) {
        ItemCatalogue catalogue = ItemCatalogue::Load(assets);
        items = catalogue.Items().size();
        benchmark::DoNotOptimize(catalogue);
    }
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_CatalogueRead)->Unit(benchmark::kMicrosecond);

// A consumable, so every round really writes both changes (a count and a balance).
void BM_PurchaseToDisk(benchmark::State& state) {
    std::string name = "economy-bench-";
    name.append(std::to_string(::getpid()));
    const auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    {
        engine::HeadlessPlatform platform;
        engine::RuntimeOptions options = bench::Options(false);
        options.dataDir = dir;
        engine::Runtime runtime(options, &platform);
        engine::WalletStore& wallet = engine::WalletStore::For(runtime);
        int announced = 0;
        wallet.Changed.Subscribe([&] { ++announced; });
        ConsumableObject& paste = runtime.GetScenes().ActiveScene().CreateObject("Paste").AddComponent<ConsumableObject>(
            [](ConsumableObject& item) { item.Name = "StrawberryPaste"; });
        paste.IAPObject();
        wallet.SetBalance(engine::WalletStore::COINS, 1'000'000'000);
        for (auto _ : state) paste.Purchase();
        state.counters["announcements_per_purchase"] = static_cast<double>(announced - 1) / static_cast<double>(state.iterations());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PurchaseToDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
