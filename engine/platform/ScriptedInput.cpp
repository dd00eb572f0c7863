/*
 * Turns a JSON list of timed entries into platform events and hands them out as the game clock
 * passes their times. Load reads the text and Parse checks it entry by entry through AddEntry,
 * which may turn one entry into several events, so the list is sorted by time once all are read.
 * Deliver then walks that list with a cursor that moves forward and is not reset here. Failures
 * travel as text in the caller's error string, which must be empty beforehand because success
 * leaves it untouched.
 */
#include "engine/platform/ScriptedInput.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

namespace {
using Kind = PlatformEvent::Kind;

// Screens away from the window: a position beyond it is a typing slip, not a touch.
constexpr double MAX_POSITION = 1000.0;
// About eleven days of game time; a later entry would never be reached.
constexpr double MAX_SECONDS = 1e6;
// A turn of the mouse wheel far beyond any hand's.
constexpr double MAX_WHEEL_NOTCHES = 100.0;

/// The value when it is a finite number within ±limit.
std::optional<double> Bounded(const nlohmann::json& value, double limit) {
    // The type is tested first because get<double> throws on a value that is not a number. The
    // limit itself is accepted, on either side of zero.
    if (!value.is_number()) return std::nullopt;
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::abs(number) > limit) return std::nullopt;
    return number;
}

// A missing key and a bad value both give nullopt, so callers with a default test contains() first
// to tell the two apart.
std::optional<double> Number(const nlohmann::json& entry, const char* key, double limit) {
    const auto it = entry.find(key);
    return it == entry.end() ? std::nullopt : Bounded(*it, limit);
}

bool ReadPair(const nlohmann::json& pair, glm::vec2& at) {
    if (!pair.is_array() || pair.size() != 2) return false;
    const std::optional<double> x = Bounded(pair[0], MAX_POSITION), y = Bounded(pair[1], MAX_POSITION);
    if (!x || !y) return false;
    at = {static_cast<float>(*x), static_cast<float>(*y)};
    return true;
}

// The position stays in fractions here; the flag makes Deliver scale it to pixels.
ScriptedInput::TimedEvent Pointer(double t, Kind kind, glm::vec2 at) {
    return {.t = t, .event = PlatformEvent{.kind = kind, .position = at}, .fractional = true};
}

bool ReadPoint(const nlohmann::json& entry, glm::vec2& at, std::string& error) {
    const std::optional<double> x = Number(entry, "x", MAX_POSITION), y = Number(entry, "y", MAX_POSITION);
    if (!x || !y) {
        error = "a touch needs numbers \"x\" and \"y\" (fractions of the screen, within 1000 screens)";
        return false;
    }
    at = {static_cast<float>(*x), static_cast<float>(*y)};
    return true;
}

// The first key found decides, in the order touch, key, app, wheel, scene; others in the same
// entry are ignored. Each case checks its values before it appends, so a rejected entry adds
// nothing to the list.
bool AddEntry(const nlohmann::json& entry, std::vector<ScriptedInput::TimedEvent>& out, std::string& error) {
    const std::optional<double> time = entry.is_object() ? Number(entry, "t", MAX_SECONDS) : std::nullopt;
    if (!time) {
        error = "every entry needs a number \"t\" (seconds, at most 1000000)";
        return false;
    }
    const double t = *time;
    if (entry.contains("touch")) {
        // A value that is not a string matches none of the names below and so ends in the error,
        // where get<std::string> would have thrown.
        const std::string touch = entry["touch"].is_string() ? entry["touch"].get<std::string>() : "";
        glm::vec2 at;
        if (!ReadPoint(entry, at, error)) return false;
        if (touch == "down") out.push_back(Pointer(t, Kind::PointerDown, at));
        else if (touch == "up") out.push_back(Pointer(t, Kind::PointerUp, at));
        else if (touch == "move") out.push_back(Pointer(t, Kind::PointerMove, at));
        else if (touch == "drag") {
            // Half a second applies when the key is absent; a duration that is present but
            // malformed gives nullopt and is refused.
            const std::optional<double> duration = entry.contains("duration") ? Number(entry, "duration", MAX_SECONDS) : 0.5;
            glm::vec2 end;
            if (!entry.contains("to") || !ReadPair(entry["to"], end) || !duration || *duration <= 0) {
                error = "a drag needs \"to\": [x, y] and a positive number \"duration\"";
                return false;
            }
            out.push_back(Pointer(t, Kind::PointerDown, at));
            constexpr int steps = 30;
            // Starts at 1 because the press already stands at the start point. A drag at t 2 from
            // x 0.1 to 0.9 over 1 second has step 15 at t 2.5 and x 0.5, and step 30 exactly at
            // the end.
            for (int i = 1; i <= steps; ++i) {
                const float k = static_cast<float>(i) / steps;
                out.push_back(Pointer(t + *duration * k, Kind::PointerMove, at + (end - at) * k));
            }
            // Shares its time with the last move, and the stable sort keeps it after that move.
            out.push_back(Pointer(t + *duration, Kind::PointerUp, end));
        } else {
            error = "\"touch\" must be \"down\", \"up\", \"move\" or \"drag\"";
            return false;
        }
        return true;
    }
    if (entry.contains("key")) {
        const std::string key = entry["key"].is_string() ? entry["key"].get<std::string>() : "";
        Key k = key == "back" ? Key::Back : key == "left" ? Key::Left : key == "right" ? Key::Right
              : key == "up" ? Key::Up : key == "down" ? Key::Down : key == "space" ? Key::Space : Key::None;
        if (k == Key::None) {
            error = "unknown \"key\": " + key;
            return false;
        }
        const std::optional<double> hold = entry.contains("hold") ? Number(entry, "hold", MAX_SECONDS) : 0.0;
        if (!hold || *hold < 0) {
            error = "a key's \"hold\" must be a number of seconds, 0 or more";
            return false;
        }
        // With no hold both events have the same time, so the press must be appended first. A key
        // at 5.5 held for 1.5 is let go at 7.0.
        out.push_back({.t = t, .event = PlatformEvent{.kind = Kind::KeyDown, .key = k}});
        out.push_back({.t = t + *hold, .event = PlatformEvent{.kind = Kind::KeyUp, .key = k}});
        return true;
    }
    if (entry.contains("app")) {
        const std::string app = entry["app"].is_string() ? entry["app"].get<std::string>() : "";
        if (app == "pause") out.push_back({.t = t, .event = PlatformEvent{.kind = Kind::Paused}});
        else if (app == "resume") out.push_back({.t = t, .event = PlatformEvent{.kind = Kind::Resumed}});
        else if (app == "quit") out.push_back({.t = t, .event = PlatformEvent{.kind = Kind::CloseRequested}});
        else {
            error = "\"app\" must be \"pause\", \"resume\" or \"quit\"";
            return false;
        }
        return true;
    }
    if (entry.contains("wheel")) {
        const std::optional<double> notches = Number(entry, "wheel", MAX_WHEEL_NOTCHES);
        if (!notches) {
            error = "\"wheel\" must be a number of notches within 100 (up is positive)";
            return false;
        }
        out.push_back({.t = t, .event = PlatformEvent{.kind = Kind::Wheel, .value = static_cast<float>(*notches)}});
        return true;
    }
    if (entry.contains("scene")) {
        // An empty name is refused because Deliver takes an empty scene to mean an ordinary event.
        if (!entry["scene"].is_string() || entry["scene"].get<std::string>().empty()) {
            error = "\"scene\" must be the name of a scene";
            return false;
        }
        out.push_back({.t = t, .event = PlatformEvent{}, .scene = entry["scene"].get<std::string>()});
        return true;
    }
    error = "an entry needs \"touch\", \"key\", \"wheel\", \"app\" or \"scene\"";
    return false;
}
}  // namespace

// On failure the returned script may still hold the entries before the bad one, unsorted, so check
// the error before using it.
ScriptedInput ScriptedInput::Parse(const std::string& json, std::string& error) {
    ScriptedInput script;
    // With exceptions switched off, malformed text comes back as a discarded value.
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) {
        error = "the script must be a JSON list of timed entries";
        return script;
    }
    for (std::size_t i = 0; i < doc.size(); ++i) {
        if (!AddEntry(doc[i], script.events_, error)) {
            error = "entry " + std::to_string(i + 1) + ": " + error;
            return script;
        }
    }
    // Deliver stops at the first entry that is not yet due, so the list must be in time order.
    // Stability keeps equal times as they were appended: down before up, last move before release.
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const TimedEvent& a, const TimedEvent& b) { return a.t < b.t; });
    return script;
}

std::optional<ScriptedInput> ScriptedInput::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    ScriptedInput script = Parse(text.str(), error);
    // Parse returns a script either way; the error text alone tells failure, so text left over
    // from an earlier call would reject a good file.
    if (!error.empty()) return std::nullopt;
    return script;
}

// Names come in time order with repeats kept, including those already delivered.
std::vector<std::string> ScriptedInput::Scenes() const {
    std::vector<std::string> scenes;
    for (const TimedEvent& e : events_)
        if (!e.scene.empty()) scenes.push_back(e.scene);
    return scenes;
}

void ScriptedInput::Deliver(double now, glm::ivec2 screen, std::vector<PlatformEvent>& out) {
    // The small slack covers a clock summed from frame steps such as 1/60, which can land a hair
    // below the intended time. After a long frame, all entries that fell due come out in one call.
    while (next_ < events_.size() && events_[next_].t <= now + 1e-9) {
        if (const std::string& scene = events_[next_].scene; !scene.empty()) {
            if (!sceneJump_) {
                Log::Warning("script", "no scene can be loaded here; skipping " + scene);
            } else if (!sceneJump_(scene)) {
                // The cursor stays put, so the next call asks for the same scene again and later
                // entries wait behind it.
                return;
            }
            ++next_;
            continue;
        }
        // Scales a copy at delivery, using the current screen size: 0.5, 0.6 on 1280 by 720
        // becomes 640, 432.
        PlatformEvent e = events_[next_].event;
        if (events_[next_].fractional) e.position *= glm::vec2(screen);
        out.push_back(e);
        ++next_;
    }
}

}  // namespace engine
