#include "engine/setup/InstallAudio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/setup/EngineSetup.h"

namespace engine {

void InstallAudio(Runtime& runtime, const EngineSetup& setup) {
    if (runtime.FindSystem<AudioMixer>()) return;
    std::unique_ptr<AudioDevice> device;
    if (setup.headless) {
        device = std::make_unique<HeadlessAudioDevice>(setup.micFile, setup.micStart, setup.audioOut);
    } else {
        std::string why;
        device = SdlAudioDevice::Open(why);
        if (!device) {
            Log::Warning("audio", "playing silently: " + why);
            device = std::make_unique<NullAudioDevice>(why);
        }
    }
    AudioMixer& mixer = runtime.AddSystem(std::make_unique<AudioMixer>(runtime.GetTime(), std::move(device)));
    // A game away (minimised, another window in front) goes on for its reminders and its save,
    // but no snore or tune comes from a window that is gone.
    mixer.SilentWhile([&runtime] { return runtime.Paused(); });
    // Sounds a scene lists are decoded while its loading panel is up, not when it starts.
    runtime.GetScenes().assetPreparers.push_back([](const std::string& path) {
        if (path.ends_with(".wav") || path.ends_with(".flac") || path.ends_with(".ogg")) AudioClip::Load(path);
    });
}

}  // namespace engine
