#pragma once

/// A reward task with a rule that says when it is complete.
class ITaskCompleteCheck {
public:
    virtual ~ITaskCompleteCheck() = default;
};

/// A task that is complete when the application comes back after the task was started (the
/// child visited a link outside the game).
class IAppResumeCheck : public ITaskCompleteCheck {};

/// A task that cannot start without a network connection.
class IRequireInternet {
public:
    virtual ~IRequireInternet() = default;
};
