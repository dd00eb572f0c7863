#pragma once

/// The current scene's sounds: paused while a panel is open, and from a level-up on.
class ISceneAudio {
public:
    virtual ~ISceneAudio() = default;
    virtual bool IsPaused() const = 0;
    virtual void IsPaused(bool paused) = 0;
};
