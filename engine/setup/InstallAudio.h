#pragma once

namespace engine {

class Runtime;
struct EngineSetup;

/// Adds the mixer with its device: the WAV pair when headless, else the sound card, else a
/// silent device that still advances play positions.
void InstallAudio(Runtime& runtime, const EngineSetup& setup);

}  // namespace engine
