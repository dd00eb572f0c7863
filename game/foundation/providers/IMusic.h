#pragma once

/// The background music.
class IMusic {
public:
    virtual ~IMusic() = default;
    /// Plays the general music at this volume.
    virtual void PlayBGM(float volume) = 0;
    virtual void IsPaused(bool paused) = 0;
};
