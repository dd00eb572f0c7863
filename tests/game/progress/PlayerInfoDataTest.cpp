/*
 * Checks the player record from three sides: how its managers count and time events, how the
 * record travels through local storage as JSON text, and what is left of it when that text is
 * damaged. Tests reach the record either through the shared Instance(), which loads from storage,
 * or through FromJson, which builds a separate one from given text. The fixture builds a runtime
 * and a controlled clock for each test, and the tests that use Instance() count on finding the
 * record empty at first.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TestRuntime.h"
#include "game/TestClock.h"
#include "game/foundation/DateUtils.h"
#include "game/foundation/LocalStorage.h"
#include "game/progress/PlayerInfoData.h"

namespace {

engine::EngineSetup Headless() {
    engine::EngineSetup setup;
    setup.headless = true;
    return setup;
}

struct PlayerInfoFixture : ::testing::Test {
    test::TestRuntime rt{Headless()};
    // The level test adds seconds to this member alone and expects the measured times to follow,
    // so it must stay the source the clock reads from.
    UtcTime now = UtcTime{std::chrono::seconds{1'800'000'000}};

    // Runs before the test body, so the controlled clock is in place before a level is first
    // stamped.
    void SetUp() override { rt.runtime.Own<IClock>(std::make_unique<test::FixedClock>(now)); }
};

TEST_F(PlayerInfoFixture, ManagersCountPerNameInFirstSeenOrder) {
    PlayerInfoData& record = PlayerInfoData::Instance();
    EXPECT_EQ(&record, &PlayerInfoData::Instance());
    // "Start" comes back after "Brushing" on purpose: its second opening and its time must join
    // the first entry, not append another. "Brushing" only reports time, so its entry holds 0
    // openings.
    record.ActivityInfoManager.UpdateOpened("Start");
    record.ActivityInfoManager.UpdateTimeSpent("Brushing", 12.0f);
    record.ActivityInfoManager.UpdateOpened("Start");
    record.ActivityInfoManager.UpdateTimeSpent("Start", 42.0f);
    EXPECT_EQ(record.ActivityInfoManager.activityInfoData,
              (std::vector<ActivityInfoData>{{"Start", 2, 42.0f}, {"Brushing", 0, 12.0f}}));
    // Having an entry is enough here: "Brushing" passes with a count of 0, while "Bathing" has no
    // entry.
    EXPECT_TRUE(record.ActivityInfoManager.IsOpened("Brushing"));
    EXPECT_FALSE(record.ActivityInfoManager.IsOpened("Bathing"));

    // Buying and selecting the same id go to separate lists, each with its own count.
    record.ItemInfoManager.ItemPurchased("Brush2");
    record.ItemInfoManager.ItemPurchased("Brush2");
    record.ItemInfoManager.ItemSelected("Brush2");
    EXPECT_EQ(record.ItemInfoManager.itemsPurchased, (std::vector<ItemInfoData>{{"Brush2", 2}}));
    EXPECT_EQ(record.ItemInfoManager.itemSelected, (std::vector<ItemInfoData>{{"Brush2", 1}}));
    EXPECT_TRUE(record.ItemInfoManager.itemConsumed.empty());
}

TEST_F(PlayerInfoFixture, LevelEntriesMeasureFromTheLastAnnouncementOfThePreviousLevel) {
    LevelInfoManager levels;
    levels.UpdateLevel(1);  // level 0 was never stamped: stamped now, 0 seconds
    now += std::chrono::seconds{300};
    levels.UpdateLevel(1);  // announced again at the next start: the stamp of level 1 is renewed
    now += std::chrono::seconds{90};
    // The 90 s run from the renewed stamp at 300 s; had the first stamp of level 1 been kept, this
    // would be 390.
    levels.UpdateLevel(2);
    // Three announcements give three entries: the repeat of level 1 is appended, not merged.
    ASSERT_EQ(levels.levelInfoDatas.size(), 3u);
    EXPECT_EQ(levels.levelInfoDatas[0].timeToReach, 0);
    EXPECT_EQ(levels.levelInfoDatas[1].timeToReach, 300);
    EXPECT_EQ(levels.levelInfoDatas[2].level, 2);
    EXPECT_EQ(levels.levelInfoDatas[2].timeToReach, 90);
    // Asked of the class, not of the local manager, so the stamps are kept outside the list of
    // entries.
    EXPECT_EQ(LevelInfoData::GetReachLevelTime(2), now);
}

TEST_F(PlayerInfoFixture, SavedRecordReadsBackTheSameListsInTheSameOrder) {
    PlayerInfoData& record = PlayerInfoData::Instance();
    // 42.7 has no exact binary form, so the equality at the end also shows that the text keeps
    // enough digits to give back the same float.
    record.ActivityInfoManager.activityInfoData = {{"Start", 3, 42.7f}, {"Brushing", 1, 0.5f}};
    LevelInfoData level;
    level.level = 4;
    level.timeToReach = 1200;
    record.LevelInfoManager.levelInfoDatas = {level};
    record.ItemInfoManager.itemsPurchased = {{"Brush2", 2}, {"Paste1", 1}};
    record.ItemInfoManager.itemConsumed = {{"Apple", 5}};
    record.ItemInfoManager.itemSelected = {{"Paste1", 1}};
    record.SaveToStorage();

    const std::string text = LocalStorage::GetString("PlayerInfoJsonData");
    // Keeps the keys in written order. Plain json sorts them, and "ActivityInfoManager" would then
    // come first whatever the writer did.
    const auto json = nlohmann::ordered_json::parse(text);
    EXPECT_EQ(json.begin().key(), "ActivityInfoManager");
    EXPECT_EQ(json["ActivityInfoManager"]["activityInfoData"][0]["timesOpened"], 3);
    EXPECT_NE(text.find('\n'), std::string::npos) << "stored pretty-printed";
    // Parses the text into a new record; Instance() would only compare the record in memory with
    // itself.
    EXPECT_EQ(PlayerInfoData::FromJson(text), record);
}

// One damaged text and what must remain of it. Activities and purchases are compared in full,
// levels only by number of entries.
struct Damaged {
    const char* name;
    const char* text;
    std::vector<ActivityInfoData> activities;
    std::vector<ItemInfoData> purchased;
    std::size_t levels;
};

TEST_F(PlayerInfoFixture, DamagedTextGivesAFreshRecordKeepingWhatIsSound) {
    // Damage is contained at the level where it occurs: unusable text empties the record, a
    // manager or list of the wrong kind empties only itself, and a bad number becomes 0 while its
    // entry stays. So 99999999999, too big for 32 bits, and 1e300, too big for a float, give {"S",
    // 0, 0}. An activity or item without a text name is dropped, but the level entry with 3.5 and
    // -4 still counts as one.
    const Damaged cases[] = {
        {"empty", "", {}, {}, 0},
        {"not json", "{\"ActivityInfoManager\": {", {}, {}, 0},
        {"an array", "[1, 2]", {}, {}, 0},
        {"null", "null", {}, {}, 0},
        {"a number", "42", {}, {}, 0},
        {"managers of the wrong kind", R"({"ActivityInfoManager": 5, "LevelInfoManager": [], "ItemInfoManager": "x"})", {}, {}, 0},
        {"lists of the wrong kind", R"({"ActivityInfoManager": {"activityInfoData": {}}, "ItemInfoManager": {"itemsPurchased": 3}})", {}, {}, 0},
        {"wrong-typed fields read as zero",
         R"({"ActivityInfoManager": {"activityInfoData": [{"name": "Start", "timesOpened": "two", "timeSpent": 3.5}]}})",
         {{"Start", 0, 3.5f}}, {}, 0},
        {"entries without a name or not objects are dropped",
         R"({"ActivityInfoManager": {"activityInfoData": [7, {"timesOpened": 2}, {"name": 9}, {"name": "Bath", "timesOpened": 1}]},
             "ItemInfoManager": {"itemsPurchased": [{"itemId": "A", "times": 2}, {"times": 4}, null]}})",
         {{"Bath", 1, 0.0f}}, {{"A", 2}}, 0},
        {"out-of-range numbers", R"({"ActivityInfoManager": {"activityInfoData": [{"name": "S", "timesOpened": 99999999999, "timeSpent": 1e300}]},
             "LevelInfoManager": {"levelInfoDatas": [{"level": 3.5, "timeToReach": -4}]}})",
         {{"S", 0, 0.0f}}, {}, 1},
        {"negative counts and seconds read as zero",
         R"({"ActivityInfoManager": {"activityInfoData": [{"name": "S", "timesOpened": -3, "timeSpent": -10.5}]},
             "ItemInfoManager": {"itemsPurchased": [{"itemId": "A", "times": -2}]}})",
         {{"S", 0, 0.0f}}, {{"A", 0}}, 0},
        {"missing managers keep the others", R"({"ItemInfoManager": {"itemsPurchased": [{"itemId": "B", "times": 1}]}})",
         {}, {{"B", 1}}, 0},
    };
    for (const Damaged& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerInfoData record = PlayerInfoData::FromJson(c.text);
        EXPECT_EQ(record.ActivityInfoManager.activityInfoData, c.activities);
        EXPECT_EQ(record.ItemInfoManager.itemsPurchased, c.purchased);
        EXPECT_EQ(record.LevelInfoManager.levelInfoDatas.size(), c.levels);
        EXPECT_TRUE(record.ItemInfoManager.itemConsumed.empty());
    }
}

// 2147483647 is the largest 32-bit count: it must load unchanged, and one more must not wrap to a
// negative number.
TEST_F(PlayerInfoFixture, CountsAtTheirMaximumStayThere) {
    PlayerInfoData record = PlayerInfoData::FromJson(
        R"({"ActivityInfoManager": {"activityInfoData": [{"name": "Start", "timesOpened": 2147483647, "timeSpent": 0}]},
            "ItemInfoManager": {"itemsPurchased": [{"itemId": "A", "times": 2147483647}]}})");
    record.ActivityInfoManager.UpdateOpened("Start");
    record.ItemInfoManager.ItemPurchased("A");
    EXPECT_EQ(record.ActivityInfoManager.activityInfoData[0].timesOpened, INT32_MAX);
    EXPECT_EQ(record.ItemInfoManager.itemsPurchased[0].times, INT32_MAX);
}

TEST_F(PlayerInfoFixture, InstanceReadsTheStoredRecordOnceAndSurvivesGarbage) {
    // Stored before the first Instance() call, since that call is the one that reads it.
    LocalStorage::SetString("PlayerInfoJsonData", "\x01\xff garbage");
    PlayerInfoData& record = PlayerInfoData::Instance();
    EXPECT_EQ(record, PlayerInfoData{});
    record.ActivityInfoManager.UpdateOpened("Start");
    // "Start" was not saved, so finding it here shows that the second call did not read storage
    // again.
    EXPECT_TRUE(PlayerInfoData::Instance().ActivityInfoManager.IsOpened("Start"));
}

}  // namespace
