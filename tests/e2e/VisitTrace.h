#pragma once
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "e2e/ProgramRun.h"
#include "engine/audio/SoundFile.h"

/// Writing a visit's script and reading its trace and sound, for the end-to-end visits.
namespace e2e {

/// One touch of a script at `t` seconds, at screen fractions (y up).
inline nlohmann::json Touch(double t, const char* kind, const double (&at)[2]) {
    return {{"t", t}, {"touch", kind}, {"x", at[0]}, {"y", at[1]}};
}

/// A finger down at `t` and up `hold` seconds later.
inline void Tap(nlohmann::json& s, double t, const double (&at)[2], double hold = 0.1) {
    s.push_back(Touch(t, "down", at));
    s.push_back(Touch(t + hold, "up", at));
}

/// A quick tap, as the games' and the parents' corner's scripts make them.
inline void QuickTap(nlohmann::json& s, double t, const double (&at)[2]) { Tap(s, t, at, 0.05); }

inline void Back(nlohmann::json& s, double t) { s.push_back({{"t", t}, {"key", "back"}}); }

/// A finger dragged from `from` to `to` over `seconds`.
inline void Drag(nlohmann::json& s, double t, const double (&from)[2], const double (&to)[2], double seconds) {
    nlohmann::json drag = Touch(t, "drag", from);
    drag["to"] = {to[0], to[1]};
    drag["duration"] = seconds;
    s.push_back(drag);
}

/// The brush picked up at `pickUp` at `from`, small strokes around `on` (his mouth) every
/// 0.05 s, let go there at `until`.
inline void Scrub(nlohmann::json& s, double from, double until, const double (&pickUp)[2], const double (&on)[2]) {
    s.push_back(Touch(from, "down", pickUp));
    int i = 0;
    for (double t = from + 0.05; t < until; t += 0.05, ++i) {
        const double at[2] = {on[0] + 0.008 * std::sin(i * 0.9), on[1] + 0.004 * std::cos(i * 0.9)};
        s.push_back(Touch(t, "move", at));
    }
    s.push_back(Touch(until, "up", on));
}

inline int FrameOf(const nlohmann::json& line) { return line.value("frame", -1); }

/// The first line of `event` that has all the fields of `match`; an empty object when there is none.
inline nlohmann::json First(const std::vector<nlohmann::json>& lines, const std::string& event, const nlohmann::json& match) {
    for (const auto& e : ProgramRun::Events(lines, event)) {
        bool all = true;
        for (const auto& [field, value] : match.items()) all = all && e.contains(field) && e[field] == value;
        if (all) return e;
    }
    return nlohmann::json::object();
}

/// The scenes the run loaded, in order.
inline std::vector<std::string> Scenes(const std::vector<nlohmann::json>& lines) {
    std::vector<std::string> scenes;
    for (const auto& e : ProgramRun::Events(lines, "scene_loaded")) scenes.push_back(e["name"]);
    return scenes;
}

/// The scenes loaded after the boot's own (Boot, Splash): where the child went.
inline std::vector<std::string> ScenesAfterSplash(const std::vector<nlohmann::json>& lines) {
    std::vector<std::string> scenes;
    for (const auto& e : ProgramRun::Events(lines, "scene_loaded"))
        if (e["name"] != "Boot" && e["name"] != "Splash") scenes.push_back(e["name"]);
    return scenes;
}

/// How many lines of `event` have `field` equal to `value`.
inline int Count(const std::vector<nlohmann::json>& lines, const std::string& event, const std::string& field, const std::string& value) {
    int n = 0;
    for (const auto& e : ProgramRun::Events(lines, event)) n += e.value(field, "") == value;
    return n;
}

/// The game times (seconds) of the lines of `event`.
inline std::vector<double> TimesOf(const std::vector<nlohmann::json>& lines, const std::string& event) {
    std::vector<double> at;
    for (const auto& e : ProgramRun::Events(lines, event)) at.push_back(e["t"].get<double>());
    return at;
}

/// The values of the progress line `name`, each with its frame.
inline std::vector<std::pair<int, float>> Progress(const std::vector<nlohmann::json>& lines, const std::string& name) {
    std::vector<std::pair<int, float>> found;
    for (const auto& e : ProgramRun::Events(lines, "progress"))
        if (e["name"] == name) found.emplace_back(FrameOf(e), e["value"].get<float>());
    return found;
}

struct CoinStep {
    int frame, coins;
};

/// What each change of the balance added, from an empty wallet (lines that repeat it are not changes).
inline std::vector<CoinStep> CoinSteps(const std::vector<nlohmann::json>& lines) {
    std::vector<CoinStep> steps;
    int balance = 0;
    for (const auto& e : ProgramRun::Events(lines, "coins")) {
        const int now = e["balance"];
        if (now != balance) steps.push_back({FrameOf(e), now - balance});
        balance = now;
    }
    return steps;
}

/// The loudness of the first channel between two times (seconds).
inline double Rms(const engine::DecodedSound& sound, double from, double to) {
    double sum = 0.0;
    std::size_t n = 0;
    for (auto i = static_cast<std::size_t>(from * sound.frequency); i < static_cast<std::size_t>(to * sound.frequency); ++i) {
        const std::size_t at = i * sound.channels;
        if (at >= sound.samples.size()) break;
        sum += sound.samples[at] * sound.samples[at];
        ++n;
    }
    return n ? std::sqrt(sum / n) : 0.0;
}

}  // namespace e2e
