#pragma once
#include <memory>

namespace engine {
class AudioClip;
}

/// The interface sounds: the click every button makes, silenced by the mute button.
class IMenuAudio {
public:
    virtual ~IMenuAudio() = default;
    virtual void PlayBtnAudio() = 0;
    /// The chink of coins paid or won.
    virtual void PlayCoinAudio() = 0;
    /// The fanfare of a completed level.
    virtual void PlayLvlUpAudio() = 0;
    virtual void IsPaused(bool paused) = 0;
    /// Any other interface sound (a bonus jingle), silenced with the rest; `delay` in seconds.
    virtual void PlayAudio(std::shared_ptr<engine::AudioClip> /*clip*/, float /*delay*/) {}
};
