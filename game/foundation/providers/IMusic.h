#pragma once

/// The background music.
class IMusic {
public:
    virtual ~IMusic() = default;
    /// Plays the general music at this volume.
    virtual void PlayBGM(float volume) = 0;
    /// Plays the yoga room's calm music at this volume.
    virtual void PlayYoga(float volume) = 0;
    virtual void IsPaused(bool paused) = 0;
};
