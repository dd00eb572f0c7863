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
    /// Holds the music where it is (true) or lets it go on; the next PlayBGM plays it again.
    /// Unlike IsPaused (the mute), nothing of it is mixed while held.
    virtual void SetPause(bool paused) { (void)paused; }
};
