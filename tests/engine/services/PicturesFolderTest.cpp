/*
 * Checks how the user's pictures folder is found and whether it can be used. Parse is tested on
 * plain text with a given home; Find and For are tested against real environment variables and a
 * settings file in a temporary home. The environment is shared by the whole process, so that test
 * changes it only for its own length.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "TempDir.h"
#include "engine/services/PicturesFolder.h"

namespace {

TEST(PicturesFolder, ReadsThePicturesLineOfTheUserFolders) {
    struct Case {
        const char* name;
        std::string text;
        std::optional<std::filesystem::path> folder;
    };
    // A value counts only when it is quoted and absolute once $HOME is filled in; otherwise there
    // is no folder. Commented lines are skipped, while spaces around the line and a Windows line
    // end are allowed.
    const Case cases[] = {
        {"below home", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/ana/Bilder"},
        {"absolute", "XDG_PICTURES_DIR=\"/srv/photos\"", "/srv/photos"},
        {"comment and spaces", "# XDG_PICTURES_DIR=\"/nowhere\"\n  XDG_PICTURES_DIR=\"$HOME/Fotos\"  \r\n", "/home/ana/Fotos"},
        {"the last one counts", "XDG_PICTURES_DIR=\"/a\"\nXDG_PICTURES_DIR=\"/b\"", "/b"},
        {"unquoted", "XDG_PICTURES_DIR=$HOME/Pictures", std::nullopt},
        {"relative", "XDG_PICTURES_DIR=\"Pictures\"", std::nullopt},
        {"no such line", "XDG_MUSIC_DIR=\"$HOME/Music\"", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::PicturesFolder::Parse(c.text, "/home/ana"), c.folder);
    }
}

// The folder comes from the environment, else from user-dirs.dirs, else ~/Pictures.
TEST(PicturesFolder, FindsTheFolderTheDesktopSays) {
    const test::TempDir home("home");
    const char* oldHome = std::getenv("HOME");
    // Copied into a string because the pointer from getenv may stop being valid once setenv
    // changes the variable.
    const std::string keptHome = oldHome ? oldHome : "";
    ::setenv("HOME", home.Path().c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("XDG_PICTURES_DIR");
    // The three sources are tried from weakest to strongest: each step adds one that must win over
    // those already in place.
    EXPECT_EQ(engine::PicturesFolder::Find(), home / "Pictures");
    home.Write(".config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n");
    EXPECT_EQ(engine::PicturesFolder::For("Bimbly Boy"), home / "Fotos" / "Bimbly Boy");
    ::setenv("XDG_PICTURES_DIR", (home / "Elsewhere").c_str(), 1);
    EXPECT_EQ(engine::PicturesFolder::Find(), home / "Elsewhere");
    ::unsetenv("XDG_PICTURES_DIR");
    ::setenv("HOME", keptHome.c_str(), 1);
}

TEST(PicturesFolder, TellsWhetherTheFolderCanBeWrittenOrMade) {
    const test::TempDir dir("pictures");
    dir.Write("file", "not a folder");
    EXPECT_EQ(engine::PicturesFolder::WhyNotWritable(dir.Path()), "");
    // Two levels are missing here, so the parent has to be made as well.
    EXPECT_EQ(engine::PicturesFolder::WhyNotWritable(dir / "new" / "Bimbly Boy"), "") << "made when it is missing";
    EXPECT_NE(engine::PicturesFolder::WhyNotWritable(dir / "file" / "Bimbly Boy"), "") << "a file stands in the way";
}

}  // namespace
