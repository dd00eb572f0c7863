/*
 * Turns the program's arguments into Options, or into an error text at the first argument it
 * cannot use. ParseCommandLine walks the list once and hands compound values such as FRAME:FILE or
 * WxH to small helpers, which leave their numbers to ParseNumber. Ranges are checked here, but not
 * which options go together: MakePlatform in the game loop refuses --mic, --audio-out and --monkey
 * without --headless. The help text and the scene error both take their names from the game's
 * scene table, so they follow it by themselves.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/i18n/Localization.h"
#include "game/boot/SceneTable.h"

namespace app {

namespace {
// A century either way: beyond it the stored dates stop meaning anything.
constexpr double MAX_CLOCK_OFFSET_HOURS = 24.0 * 366.0 * 100.0;

// Strict: the whole text must be one number. from_chars skips no spaces and takes no leading plus,
// and for an unsigned T it refuses a minus. Empty or overflowing text fails as well.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // "12abc" parses as 12 but leaves ptr at the 'a', so only the comparison with end turns it
    // down.
    return ec == std::errc() && ptr == end;
}

bool ParseScreenshot(const std::string& value, Screenshot& shot) {
    // The first colon splits, so the file name may hold more of them: "120:out/a:b.png" is frame
    // 120 and file "out/a:b.png".
    const auto colon = value.find(':');
    // Refuses a value with no colon and one with nothing after it, such as "120:". An empty frame,
    // as in ":a.png", fails in ParseNumber.
    if (colon == std::string::npos || colon + 1 >= value.size()) return false;
    shot.file = value.substr(colon + 1);
    return ParseNumber(value.substr(0, colon), shot.frame);
}

bool ParseMic(const std::string& value, Options& options) {
    const auto at = value.rfind('@');
    if (at == std::string::npos) {
        options.mic = value;
        // Without '@' the whole value is the file and micStart is left alone.
        return !value.empty();
    }
    options.mic = value.substr(0, at);
    return !options.mic.empty() && ParseNumber(value.substr(at + 1), options.micStart) && options.micStart >= 0;
}

bool ParsePush(const std::string& value, Options& options) {
    // The first '=' splits, so "k=a=b" gives the key "k" and the value "a=b". The key must not be
    // empty, but the value may be.
    const auto equals = value.find('=');
    if (equals == std::string::npos || equals == 0) return false;
    options.push.emplace_back(value.substr(0, equals), value.substr(equals + 1));
    return true;
}

bool ParseSize(const std::string& value, glm::ivec2& size) {
    const auto x = value.find('x');
    // Both limits are inclusive, from 160x120 up to 8192 on either side. The numbers are written
    // into size before the range is checked, so the caller must drop size when this returns false.
    return x != std::string::npos && ParseNumber(value.substr(0, x), size.x) && ParseNumber(value.substr(x + 1), size.y) &&
           size.x >= 160 && size.y >= 120 && size.x <= 8192 && size.y <= 8192;
}
std::string SceneNames() {
    std::string names;
    for (const game::SceneEntry& entry : game::SceneTable()) names += (names.empty() ? "" : ", ") + std::string(entry.name);
    return names;
}
}  // namespace

std::string Usage() {
    return "Usage: bimbly [options]\n"
           "  (no options)            open the window and play\n"
           "  --fullscreen            play full screen\n"
           "  --size WxH              window or render size in pixels (default 1280x720)\n"
           "  --headless              no display; virtual clock\n"
           "  --fps N                 frames per second of the virtual clock (default 60)\n"
           "  --frames N              stop after N frames (through the normal quit path)\n"
           "  --data-dir DIR          where the save and logs live\n"
           "  --assets DIR            where the game's content lives\n"
           "  --trace FILE            write one JSON line per observable event\n"
           "  --screenshot FRAME:FILE write a PNG of that frame (repeatable)\n"
           "  --mic FILE.wav[@S]      headless: feed the microphone from a WAV file from S seconds\n"
           "  --audio-out FILE.wav    headless: write the mixed sound output\n"
           "  --camera FILE.png       the photo corner's camera shows this picture instead of the webcam\n"
           "  --script FILE           timed input as a JSON list, played on the game's clock\n"
           "                          (in a window too, alongside the mouse and keys)\n"
           "  --monkey SEED           headless: seeded random play (taps, drags, back, pauses,\n"
           "                          scene jumps) until --frames; the game's quit is resumed\n"
           "  --scene NAME            start in this scene (" + SceneNames() + ")\n"
           "  --lang CODE             language of the texts, e.g. es or pt-BR (default from LANG)\n"
           "  --no-render             skip drawing (headless)\n"
           "  --draw-every-frame      headless: draw every frame (by default a headless run draws\n"
           "                          only the frames just before each screenshot)\n"
           "  --realtime              headless: game time passes with the wall clock\n"
           "  --push KEY=VALUE        deliver a push message with this data at start (repeatable)\n"
           "  --offline               take the internet as unreachable (headless runs take it as reachable)\n"
           "  --remote-config FILE    ad settings to use instead of remote-config.json in the data folder\n"
           "  --clock-offset-hours N  the game's clock runs N hours ahead (negative: behind)\n"
           "  --reminder-delay-scale F\n"
           "                          every reminder comes after F times its delay (0 < F <= 1,\n"
           "                          default 1): reminders can be checked without waiting for them\n"
           "  --help, -h, --version\n";
}

// Later uses of an option replace earlier ones, except --screenshot and --push, which add to their
// lists. Parsing stops at the first error with the options read so far still in the result, so
// callers must look at error before using them. --help and --version only set a flag: a bad
// argument after them is still an error.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the option and moves i onto it, so the loop does not read it
        // again as an option. It is taken whatever it begins with, which lets
        // "--clock-offset-hours -24" work. As the last argument, an option has no value and this
        // gives false.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        // Stays true for plain flags; options with a value set it. In the branches that end in ",
        // o.x = v" the comma comes last in precedence, so ok holds the check alone and the copy
        // runs even when the check failed, which the error return below makes harmless.
        bool ok = true;
        if (a == "--headless") o.headless = true;
        else if (a == "--fullscreen") o.fullscreen = true;
        else if (a == "--no-render") o.render = false;
        else if (a == "--draw-every-frame") o.drawEveryFrame = true;
        else if (a == "--realtime") o.realTime = true;
        else if (a == "--offline") o.offline = true;
        else if (a == "--remote-config") ok = value(v) && !v.empty(), o.remoteConfig = v;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--fps") ok = value(v) && ParseNumber(v, o.fps) && o.fps >= 1 && o.fps <= 1000;
        else if (a == "--frames") {
            // Parsed into a plain integer because o.frames is optional: unset means no frame
            // limit, which is not the same as 0.
            std::uint64_t n = 0;
            ok = value(v) && ParseNumber(v, n);
            o.frames = n;
        } else if (a == "--monkey") {
            std::uint64_t seed = 0;
            ok = value(v) && ParseNumber(v, seed);
            o.monkey = seed;
        } else if (a == "--data-dir") ok = value(v) && !v.empty(), o.dataDir = v;
        else if (a == "--assets") ok = value(v) && !v.empty(), o.assetDir = v;
        else if (a == "--trace") ok = value(v) && !v.empty(), o.trace = v;
        else if (a == "--audio-out") ok = value(v) && !v.empty(), o.audioOut = v;
        else if (a == "--camera") ok = value(v) && !v.empty(), o.camera = v;
        else if (a == "--script") ok = value(v) && !v.empty(), o.script = v;
        else if (a == "--lang") ok = value(v) && engine::Localization::IsLanguageCode(v), o.lang = v;
        else if (a == "--scene") {
            // A missing value skips the lookup and falls through to the common error below, so the
            // scene error always has a name to quote.
            ok = value(v);
            // An unknown name would boot twice (a direct start, then the fallback boot).
            if (ok && !game::FindScene(v)) {
                result.error = "there is no scene called '" + v + "'; the scenes are " + SceneNames();
                return result;
            }
            o.scene = v;
        }
        else if (a == "--clock-offset-hours")
            ok = value(v) && ParseNumber(v, o.clockOffsetHours) && std::abs(o.clockOffsetHours) <= MAX_CLOCK_OFFSET_HOURS;
        else if (a == "--reminder-delay-scale")
            ok = value(v) && ParseNumber(v, o.reminderDelayScale) && o.reminderDelayScale > 0.0 && o.reminderDelayScale <= 1.0;
        else if (a == "--size") ok = value(v) && ParseSize(v, o.size);
        else if (a == "--mic") ok = value(v) && ParseMic(v, o);
        else if (a == "--push") ok = value(v) && ParsePush(v, o);
        else if (a == "--screenshot") {
            Screenshot shot;
            ok = value(v) && ParseScreenshot(v, shot);
            o.screenshots.push_back(shot);
        } else {
            result.error = "unknown option: " + a;
            return result;
        }
        // The one place where a failed value becomes an error. Here a is still the option's name,
        // since value moved i but not this reference.
        if (!ok) {
            result.error = "bad or missing value for " + a;
            return result;
        }
    }
    return result;
}

// A variable that is set but empty counts as unset. With neither variable usable, the data goes in
// a folder under the current directory, so it then depends on where the program was started.
std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "bimbly-boy";
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local/share/bimbly-boy";
    return std::filesystem::current_path() / "bimbly-boy-data";
}

}  // namespace app
