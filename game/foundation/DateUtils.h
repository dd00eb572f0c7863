#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

/// Whole-second UTC time used for every stored date.
using UtcTime = std::chrono::sys_seconds;

/// Time differences in whole seconds, and the clock they are measured against.
class DateUtils {
public:
    /// Current UTC time (whole seconds): the run's IClock when one is provided (tests), else the system clock.
    static UtcTime UtcNow();

    /// Seconds of dateTime minus dateTime2; negated when negative and giveAbsval is true.
    static std::int32_t DifferenceInTime(UtcTime dateTime, UtcTime dateTime2, bool giveAbsval);
    /// DifferenceInTime(now, dateTime): positive when dateTime lies in the past.
    static std::int32_t DifferenceInTimeFromNow(UtcTime dateTime, bool giveAbs);
    /// The same for the date stored under base key `val` (a missing date is stored as now).
    static std::int32_t DifferenceInTimeFromNow(const std::string& val, bool giveAbs);

    /// ISO 8601, UTC, whole seconds: "2026-12-23T09:30:00Z".
    static std::string Format(UtcTime time);
    static std::optional<UtcTime> Parse(const std::string& text);

    /// The calendar day of `time` where the game is played (the machine's time zone),
    /// "2026-12-23": what "today" means to a child, which turns at local midnight.
    static std::string LocalDay(UtcTime time);
};
