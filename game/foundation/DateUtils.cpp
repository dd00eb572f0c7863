/*
 * Supplies the current time, differences between times and the text forms of dates. Differences
 * from now go through UtcNow, so a provided clock governs them too. Format and Parse share one UTC
 * form, while LocalDay gives a day in the machine's time zone.
 */
#include "game/foundation/DateUtils.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>

#include "game/foundation/LocalStorage.h"
#include "game/foundation/Provided.h"
#include "game/foundation/providers/IClock.h"

UtcTime DateUtils::UtcNow() {
    if (const IClock* clock = Provided<IClock>()) return clock->UtcNow();
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

std::int32_t DateUtils::DifferenceInTime(UtcTime dateTime, UtcTime dateTime2, bool giveAbsval) {
    // Kept in 64 bits so that neither the subtraction nor the change of sign overflows before the
    // clamp; 32 bits hold about 68 years of seconds.
    long long seconds = (dateTime - dateTime2).count();
    if (seconds < 0 && giveAbsval) seconds = -seconds;
    // Saturate rather than wrap: a clock decades off must not flip the sign.
    seconds = std::clamp<long long>(seconds, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(seconds);
}

std::int32_t DateUtils::DifferenceInTimeFromNow(UtcTime dateTime, bool giveAbs) {
    return DifferenceInTime(UtcNow(), dateTime, giveAbs);
}

std::int32_t DateUtils::DifferenceInTimeFromNow(const std::string& val, bool giveAbs) {
    return DifferenceInTimeFromNow(LocalStorage::GetDateTime(val), giveAbs);
}

std::string DateUtils::Format(UtcTime time) {
    // Rounding down rather than towards zero keeps the time of day positive before 1970: -1 second
    // becomes 1969-12-31T23:59:59Z.
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day ymd{day};
    const std::chrono::hh_mm_ss hms{time - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), static_cast<int>(hms.hours().count()),
                  static_cast<int>(hms.minutes().count()), static_cast<int>(hms.seconds().count()));
    return text;
}

std::optional<UtcTime> DateUtils::Parse(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char zone = 0;
    int consumed = 0;
    // %n is not counted in the result, so a full match is 7. Comparing `consumed` with the length
    // refuses trailing text: "2026-12-23T09:30:00Z" must use up all 20 characters.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c%n", &y, &mo, &d, &h, &mi, &s, &zone, &consumed) != 7 ||
        zone != 'Z' || static_cast<std::size_t>(consumed) != text.size())
        return std::nullopt;
    const std::chrono::year_month_day ymd{std::chrono::year(y), std::chrono::month(static_cast<unsigned>(mo)),
                                          std::chrono::day(static_cast<unsigned>(d))};
    // ok() refuses days such as 30 February. The checks below zero are needed because %2d also
    // accepts a minus sign.
    if (!ymd.ok() || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0) return std::nullopt;
    return std::chrono::sys_days(ymd) + std::chrono::hours(h) + std::chrono::minutes(mi) + std::chrono::seconds(s);
}

std::string DateUtils::LocalDay(UtcTime time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    // Without a local time the UTC day is used, the first ten characters of Format.
    if (!localtime_r(&seconds, &local)) return Format(time).substr(0, 10);
    char text[32];
    // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 give "2026-12".
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return text;
}
