/*
 * Buys one brush in a running game, then checks what the purchase left on disk. The first block
 * runs the game with an analytics sink that writes to a file, and ends by notifying the quit and
 * destroying the runtime. The second opens the save anew and compares wallet and player record,
 * and the last part reads the analytics file back. Only the folder and the price pass from the
 * game to the checks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TempDir.h"
#include "e2e/ProgramRun.h"
#include "engine/setup/EngineSetup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "app/AnalyticsFileSink.h"
#include "engine/storage/Database.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/WalletStore.h"
#include "game/boot/GameSetup.h"
#include "game/economy/CoinPurchase.h"
#include "game/economy/NonConsumableObject.h"
#include "game/progress/PlayerInfoData.h"
#include "game/scenes/home/StartScene.h"
#include "game/ui/flow/MySceneManager.h"

using e2e::ProgramRun;

namespace {

// Used as the name of the scene object, and the id under which the wallet and the player record
// must know the item. The Name field, "Green Brush", is a different text.
constexpr const char* BRUSH = "GreenBrush";

// The whole game on the library, with its save and its analytics on disk as the program keeps
// them: the child chooses a brush in the room, it is bought with coins, the room is loaded again.
TEST(ShopVisitE2E, ABuyIsKeptInTheSaveAndEveryEventInTheAnalyticsFile) {
    const test::TempDir dir("e2e-shop");
    int price = 0;
    {
        engine::HeadlessPlatform platform;
        engine::RuntimeOptions options;
        options.dataDir = dir;
        options.assetDir = BIMBLY_SOURCE_ASSETS;
        options.render = false;
        engine::Runtime runtime(options, &platform);
        engine::EngineSetup setup;
        setup.headless = true;
        engine::InstallEngineSystems(runtime, setup);
        engine::AnalyticsSink::Install(runtime, std::make_unique<app::AnalyticsFileSink>(dir / app::AnalyticsFileSink::FILE_NAME));
        game::InstallGame(runtime, game::GameConfig{.startScene = StartScene::NAME});
        for (int i = 0; i < 30; ++i) runtime.Frame(platform.NextFrameDelta());

        engine::WalletStore& wallet = engine::WalletStore::For(runtime);
        // The folder is new, so the final check for 100 - price holds only while nothing else pays
        // in or takes coins.
        wallet.AddFunds(100);
        NonConsumableObject& brush = runtime.GetScenes().ActiveScene().CreateObject(BRUSH).AddComponent<NonConsumableObject>(
            [](NonConsumableObject& item) { item.Name = "Green Brush"; });
        price = brush.Price();
        brush.OnSelected();
        ASSERT_TRUE(CoinPurchase::Buy(brush, brush.GetUnlockLevel()));
        MySceneManager::Instance()->LoadScene(StartScene::NAME, ActivityType::OTHERS, true);
        // Two seconds' worth of frames at 60 a second let the room load before the quit.
        for (int i = 0; i < 120; ++i) runtime.Frame(platform.NextFrameDelta());
        runtime.NotifyQuit();
    }
    {
        auto database = engine::Database::Open(dir / "save.db");
        engine::WalletStore wallet(*database, nullptr);
        EXPECT_TRUE(wallet.IsOwned(BRUSH));
        EXPECT_EQ(wallet.Balance(), 100 - price);
        engine::KeyValueStore store(*database);
        const PlayerInfoData record = PlayerInfoData::FromJson(store.GetString(PlayerInfoData::STORAGE_KEY).value_or(""));
        // An assertion that stops the test, because the next check reads element 0.
        ASSERT_EQ(record.ItemInfoManager.itemsPurchased.size(), 1u);
        EXPECT_EQ(record.ItemInfoManager.itemsPurchased[0].itemId, BRUSH);
    }
    std::vector<std::string> events;
    std::ifstream in(dir / app::AnalyticsFileSink::FILE_NAME);
    // The file holds one JSON object per line, each with exactly five fields.
    for (std::string line; std::getline(in, line);) {
        const nlohmann::json event = nlohmann::json::parse(line);
        EXPECT_EQ(event.size(), 5u) << line;
        events.push_back(event["name"].get<std::string>() + ":" + event["value"].get<std::string>());
    }
    // Order and number both count: a further event, such as one for the first start of the room,
    // would fail this.
    EXPECT_EQ(events, (std::vector<std::string>{"Activity:GreenBrush", "Rooms:Start"}));
}

}  // namespace
