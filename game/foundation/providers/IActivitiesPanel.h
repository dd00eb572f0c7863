#pragma once
#include <string>

class FillProgress;

/// The activities panel: the list of care activities with their progress values.
class IActivitiesPanel {
public:
    virtual ~IActivitiesPanel() = default;
    virtual void OpenPanel() = 0;
    /// The progress value of the activity whose scene is called `name`, or nullptr.
    virtual FillProgress* GetActivityProgress(const std::string& name) = 0;
};
