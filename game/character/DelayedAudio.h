#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"

/// A clip to play after a delay (the music scene's sequences).
struct DelayedAudio {
    /// Seconds.
    float delay = 0.0f;
    std::shared_ptr<engine::AudioClip> clip;
};
