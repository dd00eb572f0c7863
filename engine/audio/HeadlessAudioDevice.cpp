/*
 * Plays the part of a sound card with files: the submitted mix goes to a WAV writer, and
 * microphone samples come from a decoded file or a signal function. The caller's clock drives
 * capture. StartCapture notes the sample number of that moment, and ReadCapture delivers the
 * samples from there up to the new time.
 */
#include "engine/audio/HeadlessAudioDevice.h"

#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/Resampler.h"
#include "engine/core/Log.h"

namespace engine {

HeadlessAudioDevice::HeadlessAudioDevice(const std::filesystem::path& micFile, double micStart,
                                         const std::filesystem::path& audioOut)
    : NullAudioDevice("headless"), micFile_(micFile), micStart_(micStart), audioOut_(audioOut) {
    if (!micFile.empty()) ReadMicFile();
    if (!audioOut.empty()) writer_.Open(audioOut, 2, AudioMixer::OUTPUT_FREQUENCY);
}

void HeadlessAudioDevice::ReadMicFile() {
    SoundFileReader header;
    if (!header.Open(micFile_)) return;
    // Seconds times rate gives a frame limit: at 44100 Hz, 180 s is 7,938,000 frames.
    const auto allowed = static_cast<std::int64_t>(MAX_MIC_FILE_SECONDS * header.Frequency());
    if (header.Frames() > allowed)
        Log::Warning("audio", "microphone file " + micFile_.string() + " lasts " +
                                  std::to_string(header.Frames() / header.Frequency()) + " s; only its first " +
                                  std::to_string(static_cast<int>(MAX_MIC_FILE_SECONDS)) + " s are heard");
    micSound_ = ReadSoundFile(micFile_, static_cast<std::size_t>(allowed));
    if (!micSound_) return;
    micSound_->samples = DownmixToMono(micSound_->samples, micSound_->channels);
    micSound_->channels = 1;
}

std::string HeadlessAudioDevice::Describe() const {
    std::string text = "headless";
    text += micSound_ ? ", microphone from " + micFile_.string() : ", no microphone";
    if (writer_.IsOpen()) text += ", output to " + audioOut_.string();
    return text;
}

void HeadlessAudioDevice::SetMicrophoneSignal(Signal signal, int frequency) {
    signal_ = std::move(signal);
    signalFrequency_ = frequency;
}

void HeadlessAudioDevice::Submit(const float* stereo, int frames) {
    writer_.Write(stereo, static_cast<std::size_t>(frames));
}

std::vector<std::string> HeadlessAudioDevice::CaptureDevices() {
    if (signal_ || micSound_) return {"headless microphone"};
    return {};
}

bool HeadlessAudioDevice::StartCapture(const std::string&, int frequency, double now, std::string& why) {
    if (!signal_ && !micSound_) {
        why = micFile_.empty() ? "headless run without a microphone file" : "cannot read " + micFile_.string();
        return false;
    }
    // The converted copy is reused while the capture rate stays the same, because resampling the
    // whole file is the costly part of a start.
    if (micSound_ && frequency != captureFrequency_)
        resampled_ = Resample(micSound_->samples, 1, micSound_->frequency, frequency);
    captureFrequency_ = frequency;
    captured_ = std::llround(now * frequency);
    capturing_ = true;
    return true;
}

void HeadlessAudioDevice::ReadCapture(double now, std::vector<float>& out) {
    if (!capturing_) return;
    // Rounding the absolute time keeps fractions from building up. At 16000 Hz, steps of 1/60 s
    // end at samples 267, 533 and 800, so the counts differ by one but the total stays exact.
    const std::int64_t due = std::llround(now * captureFrequency_);
    const std::int64_t fileStart = std::llround(micStart_ * captureFrequency_);
    for (std::int64_t g = captured_; g < due; ++g) {
        if (signal_) {
            // A signal at another rate is read at its nearest sample, without interpolation: g =
            // 160 at 16000 Hz asks a 48000 Hz signal for sample 480.
            const std::int64_t at = signalFrequency_ == captureFrequency_
                                        ? g
                                        : static_cast<std::int64_t>(std::llround(static_cast<double>(g) *
                                                                                 signalFrequency_ / captureFrequency_));
            out.push_back(signal_(at));
        } else {
            // Shifts game time to file time. With a start of 2 s at 16000 Hz, sample 32000 is the
            // file's first; earlier ones, and those past its end, are silence.
            const std::int64_t at = g - fileStart;
            out.push_back(at >= 0 && at < static_cast<std::int64_t>(resampled_.size())
                              ? resampled_[static_cast<std::size_t>(at)]
                              : 0.0f);
        }
    }
    // A time earlier than the last one must not move the position back, or samples would be
    // delivered twice.
    captured_ = std::max(captured_, due);
}

}  // namespace engine
