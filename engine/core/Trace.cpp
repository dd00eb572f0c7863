/*
 * Turns each event into one JSON line, given to the listeners first and then to the file. With
 * neither present, Write() returns at once.
 */
#include "engine/core/Trace.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

bool Trace::Open(const std::filesystem::path& file) {
    file_.open(file, std::ios::out | std::ios::trunc);
    if (!file_) Log::Error("trace", "cannot write " + file.string());
    return file_.is_open();
}

void Trace::Write(std::string_view event, nlohmann::json fields) {
    if (!Enabled()) return;
    nlohmann::json line = nlohmann::json::object();
    line["frame"] = time_.FrameCount();
    line["t"] = time_.TimeSinceStart();
    line["event"] = event;
    // Added after the stamps, so a field named "frame", "t" or "event" replaces the stamp.
    if (fields.is_object())
        for (auto& [key, value] : fields.items()) line[key] = value;
    for (const auto& listener : listeners_) listener(line);
    if (!file_.is_open()) return;
    // Flushed per line, so a failed write shows at once and earlier lines survive a crash of the
    // game.
    file_ << line.dump() << '\n' << std::flush;
    if (file_) return;
    // A full disk: said once, then the trace stops (the run reports it at the end).
    Log::Error("trace", "cannot write the trace any more; it is cut short at frame " + std::to_string(time_.FrameCount()));
    failed_ = true;
    file_.close();
}

}  // namespace engine
