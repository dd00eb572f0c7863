#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// Where the mixed sound goes and where microphone samples come from: a sound card (SDL), a
/// pair of WAV files (headless runs) or nothing. Called from the main thread only.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Short description for log lines.
    virtual std::string Describe() const = 0;
    /// Output frames (48 kHz stereo) the mixer should render in a frame that advanced the clock by dt.
    virtual int FramesToRender(double dt) = 0;
    /// Takes `frames` interleaved stereo frames.
    virtual void Submit(const float* stereo, int frames) = 0;

    /// Names of the capture devices; empty when there is no microphone.
    virtual std::vector<std::string> CaptureDevices() = 0;
    /// Opens capture of mono samples at `frequency`; on refusal returns false and says why.
    /// `now` is the game time at which recording starts.
    virtual bool StartCapture(const std::string& device, int frequency, double now, std::string& why) = 0;
    virtual void StopCapture() = 0;
    /// Appends the samples captured since the last call, up to game time `now`.
    virtual void ReadCapture(double now, std::vector<float>& out) = 0;
};

/// Advances like a sound card but plays nothing and records nothing, so play positions still
/// move when no device could be opened.
class NullAudioDevice : public AudioDevice {
public:
    explicit NullAudioDevice(std::string why) : why_(std::move(why)) {}
    std::string Describe() const override { return "no sound output (" + why_ + ")"; }
    int FramesToRender(double dt) override;
    void Submit(const float*, int) override {}
    std::vector<std::string> CaptureDevices() override { return {}; }
    bool StartCapture(const std::string&, int, double, std::string& why) override {
        why = "no sound device: " + why_;
        return false;
    }
    void StopCapture() override {}
    void ReadCapture(double, std::vector<float>&) override {}

protected:
    /// Frames due after the clock advanced by dt, without drift over long runs.
    int ClockFrames(double dt);

private:
    std::string why_;
    double clock_ = 0.0;
    std::int64_t rendered_ = 0;
};

}  // namespace engine
