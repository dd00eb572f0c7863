/*
 * Runs the program headless against damaged asset files and malformed command-line input, and
 * judges it by exit code, trace and log. For assets, each parameter names one file in a private
 * copy of the asset folder; the test swaps in one damaged version after another and starts a
 * separate run for each. The damage is computed from the original bytes read at the start, so it
 * does not pile up between runs. The second test expects the opposite outcome: exit code 2 and a
 * log that names the cause.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "e2e/ProgramRun.h"
#include "game/boot/SceneJumps.h"
#include "game/scenes/home/StartScene.h"

using e2e::ProgramRun;

namespace {

using Bytes = std::string;

/// Every value swapped for one of another type; keys and nesting kept.
nlohmann::json WrongTypes(const nlohmann::json& j) {
    // Containers are rebuilt rather than swapped, so the damage reaches the leaves: {"x": 3, "on":
    // true} becomes {"x": "7", "on": "yes"}, and a reader still finds its keys but not the types
    // it wants.
    if (j.is_object()) {
        nlohmann::json out = nlohmann::json::object();
        for (const auto& [key, value] : j.items()) out[key] = WrongTypes(value);
        return out;
    }
    if (j.is_array()) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& value : j) out.push_back(WrongTypes(value));
        return out;
    }
    if (j.is_number()) return "7";
    if (j.is_string()) return nlohmann::json::array({1});
    if (j.is_boolean()) return "yes";
    // What is left here is null, which becomes an empty object.
    return nlohmann::json::object();
}

/// Numbers far beyond any range, texts of twenty thousand characters, short lists two thousand long.
nlohmann::json Huge(const nlohmann::json& j) {
    if (j.is_object()) {
        nlohmann::json out = nlohmann::json::object();
        for (const auto& [key, value] : j.items()) out[key] = Huge(value);
        return out;
    }
    if (j.is_array()) {
        // Only direct children count, so a list of lists is flat too. A flat list grows by
        // repeating its own elements unchanged: [1, 2, 3] gets 2000 entries and ends on 2, since
        // 1999 % 3 is 1. Lists holding objects keep their length and are damaged inside instead.
        const bool flat = std::none_of(j.begin(), j.end(), [](const nlohmann::json& v) { return v.is_object(); });
        nlohmann::json out = nlohmann::json::array();
        // The empty check keeps the modulo below from dividing by zero; an empty list falls
        // through and stays empty.
        if (flat && !j.empty()) {
            for (std::size_t i = 0; i < 2000; ++i) out.push_back(j[i % j.size()]);
            return out;
        }
        for (const auto& value : j) out.push_back(Huge(value));
        return out;
    }
    // 1e300 is beyond float and every integer type but still finite as a double. Infinity would
    // not do, because dump() writes it as null. The sign is kept, so negative fields are tested at
    // the far negative end.
    if (j.is_number()) return j.get<double>() < 0 ? -1e300 : 1e300;
    if (j.is_string()) return std::string(20000, 'x');
    return j;
}

// The original has to be valid JSON, as parse() throws otherwise; the result is valid JSON again,
// so these damages get past the parser and reach the code that reads the values.
Bytes Json(const Bytes& original, nlohmann::json (*damage)(const nlohmann::json&)) {
    return damage(nlohmann::json::parse(original)).dump();
}

/// A WAV header that claims far more than it holds: 65535 channels at 4 GHz, 4 GB of samples.
Bytes LyingWav(const Bytes&) {
    Bytes b = "RIFF\xff\xff\xff\xffWAVEfmt ";
    // WAV fields are little-endian, so the lowest byte goes first: 16 is written as 10 00 00 00.
    const auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>(v >> (8 * i))); };
    const auto u16 = [&](std::uint16_t v) { for (int i = 0; i < 2; ++i) b.push_back(static_cast<char>(v >> (8 * i))); };
    // In order: format chunk size, PCM tag, channels, sample rate, byte rate, block size, bits per
    // sample. The chunk size and tag are ordinary, so the file passes as PCM until the sizes are
    // used.
    u32(16), u16(1), u16(65535), u32(0xFFFFFFFFu), u32(0xFFFFFFFFu), u16(65535), u16(16);
    b += "data";
    u32(0xFFFFFFFFu);
    // Only 64 bytes of samples follow, which makes the whole file 108 bytes long.
    b += Bytes(64, '\x7f');
    return b;
}

// Well-formed SVG with extreme sizes. The circle covers the whole view box: its corners lie about
// 7.1e299 from the centre, inside the radius of 1e300.
Bytes GiantSvg(const Bytes&) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="100000000" height="100000000" viewBox="0 0 1e300 1e300">)"
           R"(<circle cx="5e299" cy="5e299" r="1e300" fill="red"/></svg>)";
}

// A scene's load takes about a second of game time; the rest it plays before the next jump.
constexpr double DAMAGED_SCENE_SECONDS = 1.5;

// One kind of damage, computed from the file's original bytes. With everyScene the run tours the
// whole scene table; without it the run is short and only taps in the room.
struct Way {
    const char* name;
    std::function<std::optional<Bytes>(const Bytes&)> damage;  // nothing: the file is removed
    // Empty, cut short and garbage fail to parse as a missing file does: only the boot meets them.
    bool everyScene = true;
};

std::vector<Way> Ways(bool json) {
    std::vector<Way> ways = {
        {"missing", [](const Bytes&) { return std::nullopt; }},
        {"empty", [](const Bytes&) { return Bytes(); }, false},
        {"truncated", [](const Bytes& b) { return b.substr(0, b.size() / 2); }, false},
        {"garbage", [](const Bytes&) {
             // The length is passed explicitly because the second byte is zero: built from the
             // pointer alone, the string would end after one byte. The - 1 drops the literal's
             // terminator.
             static constexpr char noise[] = "\x89\x00\xff not what it should be \x01\x02";
             return Bytes(noise, sizeof noise - 1);
         }, false},
    };
    if (json) {
        ways.push_back({"wrong types", [](const Bytes& b) { return Json(b, WrongTypes); }});
        ways.push_back({"huge values", [](const Bytes& b) { return Json(b, Huge); }});
    }
    return ways;
}

struct Damaged {
    const char* file;
    bool json;
    std::function<std::optional<Bytes>(const Bytes&)> extra;  // one more way for this kind of file
};

// Binary mode keeps the bytes exact for writing back. A file that cannot be opened reads as an
// empty string, not as an error.
Bytes Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The boot's tap on the boy, then a jump to every other scene of the table, each given half a
/// second once its load (about a second) is done.
std::string TapThenEveryScene() {
    nlohmann::json script = nlohmann::json::parse(
        R"([{"t": 1.0, "touch": "down", "x": 0.5, "y": 0.66}, {"t": 1.1, "touch": "up", "x": 0.5, "y": 0.66}])");
    // The first jump waits until the tap has ended at 1.1 s; later ones follow at 3.5 s, 5.0 s and
    // so on.
    double t = 2.0;
    for (const std::string& scene : game::JumpableScenes()) {
        script.push_back({{"t", t}, {"scene", scene}});
        t += DAMAGED_SCENE_SECONDS;
    }
    return script.dump();
}

class DamagedAssets : public ::testing::TestWithParam<Damaged> {};

// Whatever the file, the boot reaches the room, which takes a tap on the boy; every scene of the
// table then starts and runs, and the game quits cleanly.
TEST_P(DamagedAssets, EverySceneStartsAndTheRoomTakesATap) {
    const Damaged& param = GetParam();
    const test::TempDir folder("damaged-assets");
    const std::filesystem::path assets = folder.Path() / "assets";
    // The damage is done to this copy, so the source assets stay untouched.
    std::filesystem::copy(BIMBLY_SOURCE_ASSETS, assets, std::filesystem::copy_options::recursive);
    const std::filesystem::path bootOnly = folder.Write("tap.json", R"([{"t": 1.0, "touch": "down", "x": 0.5, "y": 0.66}, {"t": 1.1, "touch": "up", "x": 0.5, "y": 0.66}])");
    const std::filesystem::path tour = folder.Write("tour.json", TapThenEveryScene());
    const std::vector<std::string> scenes = game::JumpableScenes();
    const std::filesystem::path target = assets / param.file;
    const Bytes original = Read(target);
    // Catches a wrong path in the parameter list, which would otherwise read as empty and leave
    // nothing to damage.
    ASSERT_FALSE(original.empty());

    std::vector<Way> ways = Ways(param.json);
    if (param.extra) ways.push_back({"lying", param.extra});
    // Only a damaged layout of the boy himself may leave nothing to tap.
    const bool boyStands = std::string(param.file) != "figures/boy.json";
    for (const Way& way : ways) {
        SCOPED_TRACE(std::string(param.file) + ", " + way.name);
        const std::optional<Bytes> damaged = way.damage(original);
        // Removing the file first covers the case where the damage returns nothing; otherwise the
        // stream below creates it anew.
        std::filesystem::remove(target);
        if (damaged) std::ofstream(target, std::ios::binary) << *damaged;
        const std::filesystem::path runDir = folder.Path() / "run";
        // Each run starts without the save, trace or log of the one before, so the checks below
        // cannot pass on old output.
        std::filesystem::remove_all(runDir);
        std::filesystem::create_directories(runDir);
        // A fresh save would open the gift dialog at the first start, as the bonus test shows, and
        // the scripted tap is meant for the boy.
        ProgramRun::TakeTheFirstRunGift(runDir / "data");
        const std::filesystem::path trace = runDir / "trace.jsonl";
        // At 60 frames a second, ten scenes give 60 * (3 + 15) = 1080 frames, or 18 s; the last
        // jump is at 15.5 s, leaving 2.5 s to load and play. The short run's 120 frames end 0.9 s
        // after the tap.
        const int frames = way.everyScene ? static_cast<int>(60 * (3.0 + DAMAGED_SCENE_SECONDS * scenes.size())) : 120;
        const int code = ProgramRun::Run("--headless --frames " + std::to_string(frames) + " --script '" +
                                             (way.everyScene ? tour : bootOnly).string() + "' --assets '" + assets.string() +
                                             "' --data-dir '" + (runDir / "data").string() + "' --trace '" + trace.string() + "'",
                                         runDir);
        EXPECT_EQ(code, 0) << Read(runDir / "out.log");
        const auto lines = ProgramRun::ReadTrace(trace);
        std::set<std::string> reached;
        for (const auto& e : ProgramRun::Events(lines, "scene_loaded")) reached.insert(e["name"].get<std::string>());
        EXPECT_TRUE(reached.count(std::string(StartScene::NAME)));
        if (way.everyScene) {
            for (const std::string& scene : scenes) EXPECT_TRUE(reached.count(scene)) << scene;
        }
        // Exactly one quit event shows that the run got to its orderly end, beyond the exit code
        // alone.
        EXPECT_EQ(ProgramRun::Events(lines, "app_quit").size(), 1u);
        if (boyStands) {
            EXPECT_FALSE(ProgramRun::Events(lines, "world_click").empty()) << "the tap reached the boy";
        }
        std::ofstream(target, std::ios::binary) << original;
    }
}

INSTANTIATE_TEST_SUITE_P(EachKindOfFile, DamagedAssets,
                         ::testing::Values(Damaged{"figures/boy.json", true, nullptr}, Damaged{"figures/chair.json", true, nullptr},
                                           Damaged{"anim/boy.json", true, nullptr}, Damaged{"anim/panel.json", true, nullptr},
                                           Damaged{"particles/sparkle.json", true, nullptr}, Damaged{"i18n/en.json", true, nullptr},
                                           Damaged{"config/links.json", true, nullptr}, Damaged{"art/boy/head.svg", false, GiantSvg},
                                           Damaged{"sounds/boy/giggle.wav", false, LyingWav}),
                         [](const ::testing::TestParamInfo<Damaged>& info) {
                             // GoogleTest accepts only letters, digits and underscores here, so
                             // "figures/boy.json" becomes "figures_boy_json". Names must also stay
                             // distinct after the replacement.
                             std::string name = info.param.file;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST(DamagedScripts, ABadScriptOrLanguageEndsTheRunWithTwoAndSaysWhy) {
    const test::TempDir folder("damaged-scripts");
    struct Case {
        const char* what;
        std::string args;
        const char* says;
    };
    // Writes the script file as a side effect and returns the arguments that point to it, so all
    // the files exist once the table below is built.
    const auto script = [&](const char* name, const char* text) {
        return "--headless --frames 10 --script '" + folder.Write(name, text).string() + "'";
    };
    const Case cases[] = {
        {"a drag of unknown length",
         script("long.json", R"([{"t": 1, "touch": "drag", "x": 0.1, "y": 0.5, "to": [0.9, 0.5], "duration": "long"}])"), "entry 1"},
        {"a drag of no length", script("null.json", R"([{"t": 1, "touch": "drag", "x": 0.1, "y": 0.5, "to": [0.9, 0.5], "duration": null}])"),
         "entry 1"},
        {"a touch beyond any screen", script("far.json", R"([{"t": 1, "touch": "down", "x": 1e300, "y": 0.5}])"), "entry 1"},
        {"not a list", script("object.json", R"({"t": 1})"), "JSON list"},
        {"a language that is a path", "--headless --frames 10 --lang ../config/links", "--lang"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        const std::filesystem::path run = folder.Path() / "run";
        std::filesystem::create_directories(run);
        // Code 2 sets a refused input apart from the 0 of a normal run; the text searched for in
        // the log then ties the refusal to this row's cause.
        EXPECT_EQ(ProgramRun::Run(row.args + " --data-dir '" + (run / "data").string() + "'", run), 2);
        EXPECT_NE(Read(run / "out.log").find(row.says), std::string::npos) << Read(run / "out.log");
        // Clears the log and data folder, so the next row is judged by its own output.
        std::filesystem::remove_all(run);
    }
}

}  // namespace
