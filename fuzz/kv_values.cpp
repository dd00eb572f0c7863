// The save's values: rows of any kind and value in save.db's kv table (as a damaged or
// hand-edited save may hold them), read at start by the key-value store, then through the
// game's storage facade: the session and day counters, flags, dates and the statistics record.
#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>

#include <array>

#include "engine/storage/Database.h"
#include "fuzz/FuzzSupport.h"
#include "game/foundation/LocalStorage.h"
#include "game/progress/PlayerInfoData.h"

namespace {
constexpr std::array KEYS{"SessionCounter", "DaysSinceInstalled", "InstallTimeStamp__date", "_LastBonusTime_date",
                          "PlayerInfoJsonData", "Music_bool", "Coins", ""};

// Integers at the edges of the 32 and 64 bits the store and the counters use.
constexpr std::array<std::int64_t, 9> EDGES{0, -1, 1, 2147483647, -2147483648LL, 2147483648LL, 4294967295LL,
                                            9223372036854775807LL, -9223372036854775807LL - 1};

void BindValue(FuzzedDataProvider& input, sqlite3_stmt* insert) {
    switch (input.ConsumeIntegralInRange(0, 5)) {
        case 0: sqlite3_bind_int64(insert, 3, input.ConsumeIntegral<std::int64_t>()); break;
        case 5: sqlite3_bind_int64(insert, 3, input.PickValueInArray(EDGES)); break;
        case 1: sqlite3_bind_double(insert, 3, input.ConsumeFloatingPoint<double>()); break;
        case 2: sqlite3_bind_text(insert, 3, input.ConsumeRandomLengthString(256).c_str(), -1, SQLITE_TRANSIENT); break;
        case 3: {
            const std::string bytes = input.ConsumeRandomLengthString(64);
            sqlite3_bind_blob(insert, 3, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
            break;
        }
        default: sqlite3_bind_null(insert, 3);
    }
}

void WriteSave(FuzzedDataProvider& input, const std::filesystem::path& file) {
    std::filesystem::remove(file);
    auto db = engine::Database::Open(file);
    db->Exec("CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
    const int rows = input.ConsumeIntegralInRange(0, 10);
    for (int i = 0; i < rows; ++i) {
        engine::Statement insert(*db, "INSERT OR REPLACE INTO kv (key, kind, value) VALUES (?, ?, ?)");
        const std::string key = input.ConsumeBool() ? input.PickValueInArray(KEYS) : input.ConsumeRandomLengthString(32);
        sqlite3_bind_text(insert.Get(), 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(insert.Get(), 2, input.ConsumeIntegralInRange<std::int64_t>(-1, 4));
        BindValue(input, insert.Get());
        sqlite3_step(insert.Get());
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    FuzzedDataProvider input(data, size);
    const std::filesystem::path dataDir = fuzz::ScratchDir() / "kv-data";
    std::filesystem::create_directories(dataDir);
    WriteSave(input, dataDir / "save.db");
    // Storage needs no systems: a bare runtime over the save is enough and much faster.
    engine::Runtime runtime(engine::RuntimeOptions{.dataDir = dataDir, .assetDir = fuzz::ScratchDir(), .render = false});
    (void)LocalStorage::GetSessionCount();
    (void)LocalStorage::GetBool("Music");
    (void)LocalStorage::GetDateTime("InstallTimeStamp_");
    (void)LocalStorage::GetInt("Coins", 0);
    (void)LocalStorage::GetFloat("Coins", 0.0f);
    (void)LocalStorage::GetString("PlayerInfoJsonData");
    (void)PlayerInfoData::Instance().ToJson();
    LocalStorage::Save();
    return 0;
}
