#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

/// The microphone of the current runtime. Samples arrive at the start of each frame; the
/// recording clip is a ring that the game reads with GetPosition. An empty device name is
/// the default device.
class Microphone {
public:
    static std::vector<std::string> Devices();
    /// Starts recording mono at `frequency` into a clip of `lengthSec` seconds (a ring when
    /// `loop`). nullptr, with one log line per run, when there is no microphone or it is refused.
    static std::shared_ptr<AudioClip> Start(const std::string& device, bool loop, int lengthSec, int frequency);
    /// Next sample frame the microphone will write.
    static int GetPosition(const std::string& device);
    static void End(const std::string& device);
    static bool IsRecording(const std::string& device);
};

}  // namespace engine
