#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/services/AnalyticsSink.h"

namespace app {

/// The desktop's analytics: one JSON line per event appended to a file in the data folder
/// (name, parameter, value, game time, wall-clock time in UTC). When the next line would take
/// the file past `maxBytes`, the file becomes "<name>.1" (replacing the older one) and a new
/// one is started, so at most two files and about twice `maxBytes` are ever kept.
class AnalyticsFileSink : public engine::AnalyticsSink {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";
    static constexpr std::uintmax_t MAX_BYTES = 1u << 20;

    explicit AnalyticsFileSink(std::filesystem::path file, std::uintmax_t maxBytes = MAX_BYTES)
        : file_(std::move(file)), maxBytes_(maxBytes) {}

    void Send(const engine::AnalyticsEvent& event) override;

    /// The line written for `event` at `wallClock` (an ISO 8601 UTC time), without its newline.
    static std::string Line(const engine::AnalyticsEvent& event, const std::string& wallClock);
    /// The older file kept after a rotation.
    std::filesystem::path OldFile() const { return file_.string() + ".1"; }

private:
    void RotateIfFull(std::uintmax_t nextLineBytes);

    std::filesystem::path file_;
    std::uintmax_t maxBytes_;
};

}  // namespace app
