/*
 * Appends each event to a file as one line of JSON and keeps that file within a byte limit. Send
 * builds the whole line first, because RotateIfFull needs its exact length before the file is
 * opened. The size is read from disk each time, so no running count is kept between calls.
 */
#include "app/AnalyticsFileSink.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace app {

namespace {
std::string WallClockNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    // gmtime_r fills the caller's struct instead of a static one shared by the process. The
    // formatted time takes 20 characters and a terminator, which fits in 32.
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}
}  // namespace

std::string AnalyticsFileSink::Line(const engine::AnalyticsEvent& event, const std::string& wallClock) {
    const nlohmann::json line{{"name", event.name},
                              {"parameter", event.parameterName},
                              {"value", event.parameterValue},
                              {"t", event.gameTime},
                              {"time", wallClock}};
    // Replacing bad UTF-8 keeps a scene or item name with a stray byte from losing the event.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AnalyticsFileSink::Send(const engine::AnalyticsEvent& event) {
    const std::string line = Line(event, WallClockNow()) + "\n";
    RotateIfFull(line.size());
    // The file is opened anew for each event, so after a rotation this creates the fresh one.
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << line;
    if (!out) engine::Log::Warning("analytics", "cannot write " + file_.string() + "; the event is dropped");
}

void AnalyticsFileSink::RotateIfFull(std::uintmax_t nextLineBytes) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file_, ec);
    // A file that does not exist yet sets ec and needs no rotation. Landing exactly on the limit
    // still fits: with a limit of 1000 and 900 bytes present, a 100-byte line is appended and a
    // 101-byte line rotates first.
    if (ec || size + nextLineBytes <= maxBytes_) return;
    std::filesystem::rename(file_, OldFile(), ec);
    // After a failed rename the event is still appended to the current file, which then grows past
    // the limit.
    if (ec) engine::Log::Warning("analytics", "cannot rotate " + file_.string() + ": " + ec.message());
}

}  // namespace app
