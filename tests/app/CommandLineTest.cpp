/*
 * These tests hand app::ParseCommandLine lists of arguments, without the program's name in front,
 * and look at the ParseResult it returns. An empty error means the list was accepted and options
 * can be read; a refusal is known by its error text. Most refusals need only some text, while
 * those for the scene and the reminder scale must also tell the user what to correct. Nothing is
 * run or opened, so the file names are plain strings.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

TEST(CommandLine, ReadsTheHeadlessRunFlags) {
    const app::ParseResult r = app::ParseCommandLine({"--headless", "--frames", "300", "--fps", "30", "--screenshot", "12:/tmp/a.png",
                                                      "--screenshot", "40:b.png", "--mic", "speech.wav@2.5", "--size", "1920x1080",
                                                      "--realtime", "--monkey", "42", "--camera", "me.png"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 300u);
    EXPECT_EQ(r.options.fps, 30.0);
    // Stops the test when the count is wrong, since the next lines index both entries.
    ASSERT_EQ(r.options.screenshots.size(), 2u);
    EXPECT_EQ(r.options.screenshots[0].frame, 12u);
    EXPECT_EQ(r.options.screenshots[1].file, "b.png");
    EXPECT_EQ(r.options.mic, "speech.wav");
    EXPECT_EQ(r.options.micStart, 2.5);
    EXPECT_EQ(r.options.size, glm::ivec2(1920, 1080));
    EXPECT_TRUE(r.options.realTime);
    EXPECT_EQ(r.options.monkey, 42u);
    EXPECT_EQ(r.options.camera, "me.png");
}

TEST(CommandLine, RefusesWhatItCannotUnderstand) {
    // Besides an unknown flag and missing values, these rows hold well-formed text that is out of
    // range (a rate of 0, a start of -1, a 10x10 screen) and values lacking a part, such as "12"
    // without a file.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"}, {"--frames"}, {"--frames", "ten"}, {"--fps", "0"}, {"--screenshot", "12"}, {"--screenshot", "x:a.png"},
        {"--mic", "a.wav@-1"}, {"--size", "10x10"}, {"--data-dir", ""}, {"--monkey"}, {"--monkey", "-3"},
        {"--camera"}, {"--camera", ""}, {"--lang", "../config/links"}, {"--lang", "/etc/passwd"}, {"--lang", "english"},
    };
    for (const auto& args : bad) {
        SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
        EXPECT_NE(app::ParseCommandLine(args).error, "");
    }
}

TEST(CommandLine, StartsOnlyInASceneOfTheTable) {
    struct Case {
        std::string name;
        bool known;
    };
    // Names match by case: "Start" is taken, "start" is not.
    const Case cases[] = {{"Start", true}, {"Splash", true}, {"Boot", true}, {"start", false}, {"Nowhere", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const app::ParseResult r = app::ParseCommandLine({"--headless", "--scene", c.name});
        if (c.known) {
            EXPECT_EQ(r.error, "");
            EXPECT_EQ(r.options.scene, c.name);
        } else {
            // The error must list the scenes in exactly this order, so a new scene placed between
            // them breaks the check.
            EXPECT_NE(r.error.find("Boot, Splash, Start"), std::string::npos) << r.error;
        }
    }
}

TEST(CommandLine, EachPushFlagIsOneMessageSplitAtTheFirstEquals) {
    // The first value contains two equals signs; only the first splits it, so "?a=b" stays in the
    // text. Both "promo" messages are kept, in the order given, and "note=" is a message with
    // empty text.
    const app::ParseResult r = app::ParseCommandLine(
        {"--push", "promo=https://bimbly.example/?a=b", "--push", "note=", "--push", "promo=market://details?id=com.bimbly"});
    ASSERT_EQ(r.error, "");
    using Pair = std::pair<std::string, std::string>;
    EXPECT_EQ(r.options.push, (std::vector<Pair>{{"promo", "https://bimbly.example/?a=b"},
                                                 {"note", ""},
                                                 {"promo", "market://details?id=com.bimbly"}}));
    // One has no equals sign, the other nothing before it.
    for (const char* bad : {"promo", "=https://bimbly.example/"}) {
        SCOPED_TRACE(bad);
        EXPECT_NE(app::ParseCommandLine({"--push", bad}).error, "");
    }
    EXPECT_NE(app::ParseCommandLine({"--push"}).error, "");
}

TEST(CommandLine, TheClockMovesByWholeOrPartHoursEitherWayWithinACentury) {
    // Only the first element spells out std::pair; the others take its type. "-30" must be read as
    // a value although it begins with a dash.
    for (const auto& [text, hours] : {std::pair{"25", 25.0}, {"-30", -30.0}, {"1.5", 1.5}}) {
        SCOPED_TRACE(text);
        const app::ParseResult r = app::ParseCommandLine({"--clock-offset-hours", text});
        ASSERT_EQ(r.error, "");
        EXPECT_EQ(r.options.clockOffsetHours, hours);
    }
    // 1e9 hours is about 114,000 years, far beyond the century either way.
    for (const char* bad : {"tomorrow", "1e9", "-1e9", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_NE(app::ParseCommandLine({"--clock-offset-hours", bad}).error, "");
    }
    EXPECT_NE(app::ParseCommandLine({"--clock-offset-hours"}).error, "");
}

TEST(CommandLine, RemindersComeSoonerByAScaleAboveZeroUpToOne) {
    EXPECT_EQ(app::ParseCommandLine({}).options.reminderDelayScale, 1.0);
    for (const auto& [text, scale] : {std::pair{"1", 1.0}, {"0.5", 0.5}, {"0.001", 0.001}, {"1e-4", 1e-4}}) {
        SCOPED_TRACE(text);
        const app::ParseResult r = app::ParseCommandLine({"--reminder-delay-scale", text});
        ASSERT_EQ(r.error, "");
        EXPECT_EQ(r.options.reminderDelayScale, scale);
    }
    // The range is above 0 up to and including 1. "nan" needs its own care, as it compares false
    // with both limits, and "0.5x" shows that the whole text must be a number.
    for (const char* bad : {"0", "-0.5", "1.01", "2", "nan", "inf", "half", "0.5x", ""}) {
        SCOPED_TRACE(bad);
        const std::string error = app::ParseCommandLine({"--reminder-delay-scale", bad}).error;
        EXPECT_NE(error.find("--reminder-delay-scale"), std::string::npos) << error;
    }
    EXPECT_NE(app::ParseCommandLine({"--reminder-delay-scale"}).error, "");
}
