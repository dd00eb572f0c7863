#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundFile.h"

namespace engine {

/// Headless runs: renders exactly the frames the virtual clock asks for and writes them to a
/// WAV file; the microphone plays a WAV file (or a signal a test gives) from a set game time.
class HeadlessAudioDevice : public NullAudioDevice {
public:
    /// A microphone file plays at most this long (the rest is not read): a few minutes of speech.
    static constexpr double MAX_MIC_FILE_SECONDS = 180.0;
    /// Microphone signal: sample number g is heard at game time g / frequency.
    using Signal = std::function<float(std::int64_t g)>;

    /// Empty paths leave out the microphone or the output file.
    HeadlessAudioDevice(const std::filesystem::path& micFile, double micStart, const std::filesystem::path& audioOut);

    /// Replaces the microphone with a signal sampled at `frequency` (tests).
    void SetMicrophoneSignal(Signal signal, int frequency);
    std::size_t FramesWritten() const { return writer_.FramesWritten(); }
    /// Finishes the output file now (it is finished anyway when the device goes away).
    void CloseOutput() { writer_.Close(); }

    std::string Describe() const override;
    int FramesToRender(double dt) override { return ClockFrames(dt); }
    void Submit(const float* stereo, int frames) override;
    std::vector<std::string> CaptureDevices() override;
    bool StartCapture(const std::string& device, int frequency, double now, std::string& why) override;
    void StopCapture() override { capturing_ = false; }
    void ReadCapture(double now, std::vector<float>& out) override;

private:
    void ReadMicFile();

    std::filesystem::path micFile_;
    double micStart_ = 0.0;
    std::optional<DecodedSound> micSound_;  // mono
    Signal signal_;
    int signalFrequency_ = 0;
    std::vector<float> resampled_;  // micSound_ at the capture rate
    int captureFrequency_ = 0;
    bool capturing_ = false;
    std::int64_t captured_ = 0;
    WavWriter writer_;
    std::filesystem::path audioOut_;
};

}  // namespace engine
