/*
 * Loads JSON files from a temporary folder and checks that a getter gives back the caller's
 * default whenever the file or the value cannot be used. The fixture counts completed updates,
 * which shows that Load reports completion once per call, even for a missing or damaged file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "TempDir.h"
#include "engine/core/Runtime.h"
#include "engine/services/RemoteConfig.h"

namespace {

struct RemoteConfigFile : ::testing::Test {
    const test::TempDir dir{"remote-config"};
    const std::filesystem::path file = dir / engine::RemoteConfig::FILE_NAME;
    engine::RemoteConfig config;
    int updates = 0;
    // Declared last, so it is destroyed first and stops listening before config and the counter go
    // away.
    engine::ScopedSubscription counting = config.UpdateCompleted.Listen([this] { ++updates; });

    void Write(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
};

TEST_F(RemoteConfigFile, AMissingDamagedOrOddFileLeavesEveryDefaultAndStillCompletesTheUpdate) {
    struct Case {
        const char* name;
        std::optional<std::string> text;
    };
    // The binary row passes its length, 4, because a string built from the bare literal would end
    // at the zero byte after two characters.
    const Case cases[] = {
        {"missing", std::nullopt},
        {"empty", ""},
        {"cut short", R"({"INTERESTIAL_NETWORKS_KEY": "adm)"},
        {"a list, not an object", R"(["admob"])"},
        {"a bare string", R"("admob")"},
        {"binary", std::string("\xff\xfe\x00{", 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the file left by the row before; removing one that is not there is no error.
        std::filesystem::remove(file);
        if (c.text) Write(*c.text);
        // One config serves all rows, so the count keeps growing and only the difference matters.
        const int before = updates;
        config.Load(file);
        EXPECT_EQ(updates, before + 1);
        EXPECT_TRUE(config.Fetched());
        EXPECT_EQ(config.GetString("INTERESTIAL_NETWORKS_KEY", "superawesome|admob"), "superawesome|admob");
        EXPECT_TRUE(config.GetBool("AdEx_enable", true));
    }
}

TEST_F(RemoteConfigFile, ValuesOfTheWrongKindFallBackKeyByKey) {
    // Each key tests its own kind: 42 is not turned into the text "42", and null counts as no
    // value.
    Write(R"({"INTERESTIAL_NETWORKS_KEY": "local", "REWARD_NETWORKS_KEY": 42, "AdEx_enable": "false",
              "read_AdEx_enable": 0, "SHOULD_SHOW_CHILD_AD": false, "adex_int_key": null})");
    config.Load(file);
    EXPECT_EQ(config.GetString("INTERESTIAL_NETWORKS_KEY", "x"), "local");
    EXPECT_EQ(config.GetString("REWARD_NETWORKS_KEY", "superawesome|admob"), "superawesome|admob");
    EXPECT_EQ(config.GetString("adex_int_key", "unit"), "unit");
    // The default is the opposite of what the file says, so a value that was read cannot be
    // mistaken for a fallback.
    EXPECT_FALSE(config.GetBool("AdEx_enable", true)) << "\"false\" as text counts";
    EXPECT_TRUE(config.GetBool("read_AdEx_enable", true)) << "a number is not a truth value";
    EXPECT_FALSE(config.GetBool("SHOULD_SHOW_CHILD_AD", true));
    EXPECT_EQ(config.GetString("absent", "built in"), "built in");
}

TEST_F(RemoteConfigFile, ANewReadReplacesTheOldValuesWhole) {
    Write(R"({"INTERESTIAL_NETWORKS_KEY": "local"})");
    config.Load(file);
    // Leaves out the first key, so merging into the old values would still show "local".
    Write(R"({"REWARD_NETWORKS_KEY": "admob"})");
    config.Load(file);
    EXPECT_EQ(config.GetString("INTERESTIAL_NETWORKS_KEY", "default"), "default");
    EXPECT_EQ(config.GetString("REWARD_NETWORKS_KEY", "default"), "admob");
    EXPECT_EQ(updates, 2);
}

}  // namespace
