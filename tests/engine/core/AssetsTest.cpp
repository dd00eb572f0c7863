/*
 * Checks how the engine finds its asset folder and reads files from it. The first three tests work
 * on AssetFolder, a small tree in a temporary directory, and cover broken files, names that point
 * outside the folder and oversized text. The last one calls the static Locate with made-up install
 * layouts.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TempDir.h"
#include "engine/core/Assets.h"

namespace {

// The asset folder sits inside the temporary folder, beside a file that must stay out of reach.
struct AssetFolder {
    AssetFolder() {
        folder.Write("secret.json", R"({"password": "x"})");
        folder.Write("assets/config/good.json", R"({"a": 1})");
        folder.Write("assets/config/empty.json", "");
        folder.Write("assets/config/truncated.json", R"({"a": [1, 2)");
        folder.Write("assets/config/text.txt", "plain words");
    }
    // Must stay declared before `assets`, whose initialiser asks it for its path. Both exist
    // before the constructor body writes the files.
    test::TempDir folder{"assets"};
    engine::Assets assets{folder.Path() / "assets"};
};

TEST(Assets, ReadJsonGivesTheDocumentOrNothing) {
    const AssetFolder f;
    ASSERT_TRUE(f.assets.ReadJson("config/good.json").has_value());
    EXPECT_EQ((*f.assets.ReadJson("config/good.json"))["a"], 1);
    // The last name is a directory, which must also read as nothing instead of failing some other
    // way.
    for (const char* broken : {"config/empty.json", "config/truncated.json", "config/text.txt", "config/missing.json", "config"}) {
        SCOPED_TRACE(broken);
        EXPECT_FALSE(f.assets.ReadJson(broken).has_value());
    }
    EXPECT_EQ(f.assets.ReadText("config/text.txt"), "plain words");
}

TEST(Assets, RefusesNamesThatLeaveTheAssetFolder) {
    const AssetFolder f;
    const std::string outside = (f.folder.Path() / "secret.json").string();
    const char* relativeOutside[] = {"../secret.json", "config/../../secret.json", "./../secret.json"};
    ASSERT_TRUE(std::filesystem::exists(f.folder.Path() / "assets" / relativeOutside[0]));  // reachable but for the check
    // An absolute path is refused even though it names an existing file. The second relative name
    // goes down one folder and up two, so looking at the start of a name is not enough.
    for (const std::string& name : {outside, std::string(relativeOutside[0]), std::string(relativeOutside[1]),
                                   std::string(relativeOutside[2]), std::string("/etc/passwd"), std::string()}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(engine::Assets::IsConfined(name));
        // Resolve, Exists and ReadJson are asked separately, because each must refuse the name by
        // itself and not rely on the caller having used IsConfined.
        EXPECT_FALSE(f.assets.Resolve(name).has_value());
        EXPECT_FALSE(f.assets.Exists(name));
        EXPECT_FALSE(f.assets.ReadJson(name).has_value());
    }
    for (const char* inside : {"config/good.json", "./config/good.json", "config/./good.json"}) {
        SCOPED_TRACE(inside);
        EXPECT_TRUE(engine::Assets::IsConfined(inside));
        EXPECT_TRUE(f.assets.ReadJson(inside).has_value());
    }
    EXPECT_TRUE(engine::Assets::IsConfined("art/a..b.svg"));  // dots inside a name are not a step up
}

TEST(Assets, RefusesATextAssetTooLargeToBeOurs) {
    const AssetFolder f;
    // The brackets put the text two bytes over the limit, and it would still be valid JSON, so its
    // size is the reason for the refusal.
    f.folder.Write("assets/config/huge.json", "[" + std::string(engine::Assets::MAX_TEXT_BYTES, ' ') + "]");
    EXPECT_FALSE(f.assets.ReadText("config/huge.json").has_value());
}

// Where a run finds its content, from the most to the least specific place. The source tree
// exists on this machine, so an installed layout must win over it.
TEST(Assets, LocateFindsTheFolderFromTheProgramsOwnPlace) {
    const test::TempDir prefix{"locate"};
    prefix.Write("share/bimbly-boy/config/links.json", "{}");
    prefix.Write("build/assets/config/links.json", "{}");
    std::filesystem::create_directories(prefix / "bin");
    std::filesystem::create_directories(prefix / "deep/elsewhere");
    const std::filesystem::path installed = prefix / "share/bimbly-boy";
    ASSERT_TRUE(std::filesystem::is_directory(BIMBLY_SOURCE_ASSETS));

    // The given folder does not have to exist: it is returned as it stands, ahead of the layout
    // that `bin` would lead to.
    EXPECT_EQ(engine::Assets::Locate("/chosen/by/flag", prefix / "bin"), "/chosen/by/flag");
    // Content directly beside the program is found first, then `../share/bimbly-boy` as seen from
    // `bin`. A program with neither nearby falls back to the source tree.
    EXPECT_EQ(engine::Assets::Locate({}, prefix / "build"), prefix / "build/assets");
    EXPECT_EQ(engine::Assets::Locate({}, prefix / "bin"), installed);
    EXPECT_EQ(engine::Assets::Locate({}, prefix / "deep/elsewhere"), std::filesystem::path(BIMBLY_SOURCE_ASSETS));
}

}  // namespace
