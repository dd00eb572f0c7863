/*
 * Joins the mixer to SDL2 through two rings of floats. Submit fills the playback ring and
 * PlaybackCallback empties it on SDL's audio thread; CaptureCallback fills the capture ring there,
 * and ReadCapture empties it. Each ring must keep one pushing and one popping side. FramesToRender
 * takes its amount from what is still queued, so the card's own consumption sets the pace of the
 * mix.
 */
#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// 40 ms at 48 kHz is 1920 frames.
constexpr int AHEAD_FRAMES = AudioMixer::OUTPUT_FREQUENCY * 40 / 1000;
constexpr int DEVICE_FRAMES = 1024;
}  // namespace

// Playback asks for 24000 floats, a quarter second of stereo. Capture asks for 24000 mono samples,
// which is half a second at 48 kHz and longer at lower rates.
SdlAudioDevice::SdlAudioDevice()
    : NullAudioDevice("sdl"),
      playback_(static_cast<std::size_t>(AudioMixer::OUTPUT_FREQUENCY) * 2 / 4),
      captured_(static_cast<std::size_t>(AudioMixer::OUTPUT_FREQUENCY) / 2) {}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = std::string("SDL audio: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    SDL_AudioSpec want{};
    want.freq = AudioMixer::OUTPUT_FREQUENCY;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = DEVICE_FRAMES;
    want.callback = &SdlAudioDevice::PlaybackCallback;
    want.userdata = device.get();
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts if the card wants something else.
    device->output_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device->output_ == 0) {
        why = std::string("no sound output: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    device->deviceFrames_ = std::min<int>(have.samples, DEVICE_FRAMES);
    const char* driver = SDL_GetCurrentAudioDriver();
    device->outputName_ = driver ? driver : "?";
    // SDL opens a device paused; the callback starts running only after this call.
    SDL_PauseAudioDevice(device->output_, 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    StopCapture();
    // The callback holds a raw pointer to this object, so the device must be closed before the
    // rings are destroyed.
    if (output_) SDL_CloseAudioDevice(output_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudioDevice::Describe() const {
    return "SDL output (" + outputName_ + "), " + std::to_string(deviceFrames_) + "-frame device buffer";
}

void SdlAudioDevice::PlaybackCallback(void* self, std::uint8_t* stream, int bytes) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    float* out = reinterpret_cast<float*>(stream);
    // Counts floats, not frames: 1024 stereo frames arrive as 8192 bytes, or 2048 floats.
    const std::size_t wanted = static_cast<std::size_t>(bytes) / sizeof(float);
    const std::size_t got = device->playback_.Pop(out, wanted);
    // An underrun plays silence rather than old samples.
    std::fill(out + got, out + wanted, 0.0f);
}

void SdlAudioDevice::CaptureCallback(void* self, std::uint8_t* stream, int bytes) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    // When the game stalls the ring fills up and the newest samples are dropped.
    device->captured_.Push(reinterpret_cast<const float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float));
}

int SdlAudioDevice::FramesToRender(double dt) {
    ClockFrames(dt);
    const int queued = static_cast<int>(playback_.Size() / 2);
    // With a 1024-frame device buffer the target is 2944 frames: 2000 queued asks for 944 more,
    // 3000 queued asks for none.
    const int target = AHEAD_FRAMES + deviceFrames_;
    // Never more than the ring holds; after a long stall catch up without a burst of old sound.
    return std::clamp(target - queued, 0, static_cast<int>(playback_.Capacity() / 2) - queued);
}

void SdlAudioDevice::Submit(const float* stereo, int frames) { playback_.Push(stereo, static_cast<std::size_t>(2 * frames)); }

std::vector<std::string> SdlAudioDevice::CaptureDevices() {
    std::vector<std::string> names;
    // The argument 1 selects capture devices instead of outputs.
    const int count = SDL_GetNumAudioDevices(1);
    for (int i = 0; i < count; ++i)
        if (const char* name = SDL_GetAudioDeviceName(i, 1)) names.emplace_back(name);
    return names;
}

bool SdlAudioDevice::StartCapture(const std::string& device, int frequency, double, std::string& why) {
    // Closes any earlier capture and empties the ring, so the new recording does not begin with
    // old samples.
    StopCapture();
    SDL_AudioSpec want{};
    want.freq = frequency;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = &SdlAudioDevice::CaptureCallback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // The final 0 allows no format changes, so SDL converts and the ring receives mono floats at
    // the requested rate.
    capture_ = SDL_OpenAudioDevice(device.empty() ? nullptr : device.c_str(), 1, &want, &have, 0);
    if (capture_ == 0) {
        why = std::string("capture refused: ") + SDL_GetError();
        return false;
    }
    SDL_PauseAudioDevice(capture_, 0);
    return true;
}

void SdlAudioDevice::StopCapture() {
    // Closing comes before draining; with the callback still running, new samples could arrive
    // behind the drain.
    if (capture_) SDL_CloseAudioDevice(capture_);
    capture_ = 0;
    float scratch[512];
    while (captured_.Pop(scratch, 512) > 0) {
    }
}

void SdlAudioDevice::ReadCapture(double, std::vector<float>& out) {
    if (!capture_) return;
    // Takes all that has arrived, in pieces, and appends it; what `out` already holds stays.
    float scratch[1024];
    std::size_t got;
    while ((got = captured_.Pop(scratch, 1024)) > 0) out.insert(out.end(), scratch, scratch + got);
}

}  // namespace engine
