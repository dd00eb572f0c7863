// Saving and loading the play statistics record at a generous size for a long-played save:
// 30 scenes, 30 level entries and 100 items in each of the three item lists. The record is
// written on every pause and quit, so its cost lands on the frame that goes to the background.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Storage.h"
#include "game/foundation/LocalStorage.h"
#include "game/progress/PlayerInfoData.h"

namespace {

// Built by appending: GCC 12 misreads `"P" + std::to_string(i)` under -O2 as an overlapping copy.
std::string Label(const std::string& prefix, int i) {
    std::string s = prefix;
    s.append(std::to_string(i));
    return s;
}

PlayerInfoData BigRecord() {
    PlayerInfoData record;
    for (int i = 0; i < 30; ++i) record.ActivityInfoManager.activityInfoData.push_back({Label("Scene", i), 40 + i, 1234.5f + i});
    for (int i = 0; i < 30; ++i) {
        LevelInfoData level;
        level.level = i + 1;
        level.timeToReach = 3600 * (i + 1);
        record.LevelInfoManager.levelInfoDatas.push_back(level);
    }
    for (int i = 0; i < 100; ++i) {
        record.ItemInfoManager.itemsPurchased.push_back({Label("Item", i), 1 + i % 3});
        record.ItemInfoManager.itemConsumed.push_back({Label("Item", i), 5 + i});
        record.ItemInfoManager.itemSelected.push_back({Label("Item", i), 2 + i % 7});
    }
    return record;
}

void BM_PlayerInfoToJson(benchmark::State& state) {
    const PlayerInfoData record = BigRecord();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = record.ToJson();
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["json_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PlayerInfoToJson)->Unit(benchmark::kMicrosecond);

void BM_PlayerInfoFromJson(benchmark::State& state) {
    const std::string text = BigRecord().ToJson();
    for (auto _ : state) {
        PlayerInfoData record = PlayerInfoData::FromJson(text);
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_PlayerInfoFromJson)->Unit(benchmark::kMicrosecond);

// The whole pause path for the record: JSON under its key, then the store's commit to a save
// file on disk (a fresh value each time, so every commit really writes).
void BM_PlayerInfoSaveToDisk(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / Label("progress-bench-", static_cast<int>(::getpid()));
    std::filesystem::remove_all(dir);
    {
        engine::HeadlessPlatform platform;
        engine::RuntimeOptions options;
        options.dataDir = dir;
        engine::Runtime runtime(options, &platform);
        PlayerInfoData& record = PlayerInfoData::Instance();
        record = BigRecord();
        int round = 0;
        for (auto _ : state) {
            record.ActivityInfoManager.UpdateOpened(Label("Scene", round++ % 30));
            record.SaveToStorage();
            benchmark::DoNotOptimize(engine::Storage::For(runtime).GetStore().Save());
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PlayerInfoSaveToDisk)->Unit(benchmark::kMicrosecond);

// First use in a run: read the text from the store and parse it.
void BM_PlayerInfoLoadFromStore(benchmark::State& state) {
    engine::HeadlessPlatform platform;
    engine::Runtime runtime(engine::RuntimeOptions{}, &platform);
    LocalStorage::SetString(PlayerInfoData::STORAGE_KEY, BigRecord().ToJson());
    for (auto _ : state) {
        PlayerInfoData record = PlayerInfoData::FromJson(LocalStorage::GetString(PlayerInfoData::STORAGE_KEY));
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_PlayerInfoLoadFromStore)->Unit(benchmark::kMicrosecond);

}  // namespace
