/*
 * Builds a random reminder key from a table that holds the number of messages for each activity.
 */
#include "game/notifications/ActivityNotificationMessages.h"

#include <array>
#include <string_view>

#include "engine/core/Random.h"

namespace ActivityNotificationMessages {

namespace {

// Message numbers run from 1 to `messages`, so raising a count needs the matching phrase in the
// localisation table.
struct Row {
    std::string_view id;
    int messages;
};

constexpr std::array ROWS{Row{"Brushing", 5}, Row{"Yoga", 5},        Row{"Gym", 2},         Row{"Bathroom", 6},
                          Row{"MusicSchool", 7}, Row{"Dance", 3},   Row{"Sleep", 4},       Row{"RhymeSchool", 2},
                          Row{"ActingSchool", 2}, Row{"Playroom", 4}};

std::string RandomMessage(const Row& row, engine::Random& random) {
    // The upper bound is exclusive, hence the + 1: Yoga with 5 messages draws from 1 to 5.
    return "Reminder_" + std::string(row.id) + "_" + std::to_string(random.Range(1, row.messages + 1));
}

}  // namespace

std::string GetMessageById(const std::string& id, engine::Random& random) {
    for (const Row& row : ROWS)
        if (row.id == id) return RandomMessage(row, random);
    // An unknown id takes two draws, first a row and then one of its messages.
    return RandomMessage(ROWS[static_cast<std::size_t>(random.Range(0, static_cast<int>(ROWS.size())))], random);
}

}  // namespace ActivityNotificationMessages
