#include "game/progress/CategoryProgress.h"

void CategoryProgress::OnStart() {
    for (const auto& activity : fillProgresses) {
        if (!activity) continue;
        statusChanges_.push_back(activity->StatusChange.Listen(this, &CategoryProgress::OnStatusChange));
        // Every listener of the activity hears this, which is how the category gets its first value.
        activity->StatusChange.Raise();
    }
}

void CategoryProgress::OnStatusChange() {
    float sum = 0.0f;
    int count = 0;
    for (const auto& activity : fillProgresses) {
        if (!activity) continue;
        sum += activity->GetVal();
        ++count;
    }
    CompletedStatus(count == 0 ? 0.0f : sum / static_cast<float>(count));
    tempCompletedStatus = 0.0f;
}
