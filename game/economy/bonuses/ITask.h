#pragma once

/// A request the game may put to the player when the moment is right (the rating request).
class ITask {
public:
    virtual ~ITask() = default;
    virtual bool CanStart() = 0;
    virtual void StartTask() = 0;
};
