#pragma once
#include <string>

namespace engine {
class Random;
}

/// The reminders' messages, phrases "Reminder_<activity>_<n>" of the localisation table.
namespace ActivityNotificationMessages {
/// The phrase key of a message about this activity chosen uniformly; for an activity without
/// messages of its own, a message of a random activity.
std::string GetMessageById(const std::string& id, engine::Random& random);
}  // namespace ActivityNotificationMessages
