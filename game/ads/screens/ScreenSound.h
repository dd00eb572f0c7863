#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

/// A screen's own sound: played instead of the music (which waits, paused) unless the sound
/// switch is off, and the music back when the screen closes.
namespace ScreenSound {
void Start(engine::AudioSource* speaker, const std::shared_ptr<engine::AudioClip>& clip);
void Stop(engine::AudioSource* speaker);
}  // namespace ScreenSound
