#pragma once
#include <string>
#include <vector>

class FillProgress;

/// The activities panel: the list of care activities with their progress values.
class IActivitiesPanel {
public:
    virtual ~IActivitiesPanel() = default;
    virtual void OpenPanel() = 0;
    /// The progress value of the activity whose scene is called `name`, or nullptr.
    virtual FillProgress* GetActivityProgress(const std::string& name) = 0;
    /// The category values, whose mean is the level bar.
    virtual std::vector<FillProgress*> Categories() = 0;
    /// Every value the panel holds back to its start (activities and categories 0, energy 0.5).
    virtual void ResetAllValues() = 0;
    /// Writes what ResetAllValues() gives each value to the store, leaving the values as they
    /// are: the record of a level-up, committed with its coins.
    virtual void SaveStartValues() = 0;
    /// The activities a scene fills, least complete first (the reminders' order).
    virtual std::vector<std::string> ActivitiesLeastCompleteFirst() const = 0;
};
