/*
 * Controls the single recording kept by the current runtime's mixer. Start has the device capture,
 * then creates the mono clip and marks the recording active. End stops the device but leaves the
 * clip and position in place, so GetPosition still answers afterwards. The mixer is looked up on
 * each call, and without one the queries return empty, zero or false.
 */
#include "engine/audio/Microphone.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
AudioMixer* CurrentMixer() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->FindSystem<AudioMixer>() : nullptr;
}

// An empty name on either side matches; otherwise the names must be equal.
bool Matches(const AudioMixer::Recording& r, const std::string& device) {
    return device.empty() || r.device.empty() || device == r.device;
}
}  // namespace

std::vector<std::string> Microphone::Devices() {
    AudioMixer* mixer = CurrentMixer();
    return mixer ? mixer->Device().CaptureDevices() : std::vector<std::string>{};
}

std::shared_ptr<AudioClip> Microphone::Start(const std::string& device, bool loop, int lengthSec, int frequency) {
    AudioMixer* mixer = CurrentMixer();
    // The flag that limits the log to one line lives in the mixer, so without a mixer each refusal
    // is logged.
    auto refuse = [&](const std::string& why) -> std::shared_ptr<AudioClip> {
        if (mixer && mixer->MicRefusalLogged()) return nullptr;
        if (mixer) mixer->MicRefusalLogged() = true;
        Log::Warning("audio", "microphone off, the boy will not listen: " + why);
        return nullptr;
    };
    if (!mixer) return refuse("no sound system");
    if (lengthSec <= 0 || frequency <= 0) return refuse("asked for " + std::to_string(lengthSec) + " s at " +
                                                         std::to_string(frequency) + " Hz");
    AudioMixer::Recording& r = mixer->MicRecording();
    // Only one recording exists, so a new start ends the old one even on another device. Passing
    // its own name makes the match certain.
    if (r.active) End(r.device);
    std::string why;
    if (!mixer->Device().StartCapture(device, frequency, mixer->Now(), why)) return refuse(why);
    r.clip = AudioClip::Create("Microphone", lengthSec * frequency, 1, frequency);
    r.device = device;
    r.loop = loop;
    r.active = true;
    r.position = 0;
    return r.clip;
}

int Microphone::GetPosition(const std::string& device) {
    AudioMixer* mixer = CurrentMixer();
    if (!mixer) return 0;
    const AudioMixer::Recording& r = mixer->MicRecording();
    return r.clip && Matches(r, device) ? r.position : 0;
}

void Microphone::End(const std::string& device) {
    AudioMixer* mixer = CurrentMixer();
    if (!mixer) return;
    AudioMixer::Recording& r = mixer->MicRecording();
    if (!r.active || !Matches(r, device)) return;
    mixer->Device().StopCapture();
    r.active = false;
}

bool Microphone::IsRecording(const std::string& device) {
    AudioMixer* mixer = CurrentMixer();
    return mixer && mixer->MicRecording().active && Matches(mixer->MicRecording(), device);
}

}  // namespace engine
