#pragma once

/// The sleeping scene's boy, for the wake-up offer that completes his sleep from outside.
class ISleepingScenePlayer {
public:
    virtual ~ISleepingScenePlayer() = default;
    /// His sleep is full at once (reported as the value 1, not a share of the time).
    virtual void CompleteSleep() = 0;
};
