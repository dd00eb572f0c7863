#pragma once

/// The time of day an activity belongs to; passed with every scene load and reported to analytics.
enum class ActivityType {
    MORNING = 0,
    AFTERNOON = 1,
    EVENING = 2,
    NIGHT = 3,
    MINIGAMES = 4,
    OTHERS = 5,
};

/// Upper-case name of the value ("MORNING"), as analytics reports it.
constexpr const char* ActivityTypeName(ActivityType type) {
    switch (type) {
        case ActivityType::MORNING: return "MORNING";
        case ActivityType::AFTERNOON: return "AFTERNOON";
        case ActivityType::EVENING: return "EVENING";
        case ActivityType::NIGHT: return "NIGHT";
        case ActivityType::MINIGAMES: return "MINIGAMES";
        case ActivityType::OTHERS: return "OTHERS";
    }
    return "OTHERS";
}
