#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SpscRing.h"

namespace engine {

/// The sound card through SDL2. The mixer renders on the main thread into a lock-free ring
/// kept about 40 ms ahead of the card; the device callback only drains it. Capture works the
/// other way round through a second ring that the main thread drains each frame.
class SdlAudioDevice : public NullAudioDevice {
public:
    /// nullptr (and `why`) when SDL has no usable output device.
    static std::unique_ptr<SdlAudioDevice> Open(std::string& why);
    ~SdlAudioDevice() override;

    std::string Describe() const override;
    int FramesToRender(double dt) override;
    void Submit(const float* stereo, int frames) override;
    std::vector<std::string> CaptureDevices() override;
    bool StartCapture(const std::string& device, int frequency, double now, std::string& why) override;
    void StopCapture() override;
    void ReadCapture(double now, std::vector<float>& out) override;

private:
    SdlAudioDevice();
    static void PlaybackCallback(void* self, std::uint8_t* stream, int bytes);
    static void CaptureCallback(void* self, std::uint8_t* stream, int bytes);

    std::uint32_t output_ = 0;
    std::uint32_t capture_ = 0;
    int deviceFrames_ = 0;
    std::string outputName_;
    SpscRing playback_;
    SpscRing captured_;
};

}  // namespace engine
