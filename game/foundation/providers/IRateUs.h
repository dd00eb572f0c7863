#pragma once

/// The request to rate the game: the task the back key may start, and the rating dialog.
class IRateUs {
public:
    virtual ~IRateUs() = default;
    virtual bool CanStart() = 0;
    virtual void StartTask() = 0;
    /// `openDirectly` marks the game rated without asking first.
    virtual void OpenRateUsDialog(bool openDirectly) = 0;
};
