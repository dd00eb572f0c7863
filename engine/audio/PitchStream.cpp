/*
 * Pushes input through SoundTouch in chunks and holds the shifted output in a buffer whose first
 * frame has index base_. Reset starts a stream, Produce extends the buffer, and Discard drops its
 * front.
 */
#include "engine/audio/PitchStream.h"

#include <soundtouch/SoundTouch.h>

#include <algorithm>

namespace engine {

namespace {
constexpr int CHUNK_FRAMES = 1024;
}

PitchStream::PitchStream() : touch_(std::make_unique<soundtouch::SoundTouch>()) {}
PitchStream::~PitchStream() = default;

void PitchStream::Reset(int channels, int frequency, float semitones) {
    // Anything already fed forces a clear, since input left inside SoundTouch would sound at the
    // start of the new stream.
    if (channels != channels_ || frequency != frequency_ || semitones != semitones_ || fed_ > 0) {
        touch_->clear();
        touch_->setChannels(static_cast<unsigned>(channels));
        touch_->setSampleRate(static_cast<unsigned>(frequency));
        touch_->setPitchSemiTones(semitones);
        // Quick seek: a fraction of the cost, no audible loss on a child's voice.
        touch_->setSetting(SETTING_USE_QUICKSEEK, 1);
    }
    channels_ = channels;
    frequency_ = frequency;
    semitones_ = semitones;
    out_.clear();
    base_ = 0;
    fed_ = 0;
}

void PitchStream::Produce(std::int64_t upTo, const Reader& read) {
    chunk_.resize(static_cast<std::size_t>(CHUNK_FRAMES * channels_));
    // Bounded: SoundTouch always answers after its latency (< 1 s of input).
    for (int guard = 0; base_ + Available() < upTo && guard < 4096; ++guard) {
        // Input runs ahead of output by SoundTouch's latency, so the reader is also asked for
        // frames beyond upTo.
        read(fed_, CHUNK_FRAMES, chunk_.data());
        touch_->putSamples(chunk_.data(), CHUNK_FRAMES);
        fed_ += CHUNK_FRAMES;
        const unsigned ready = touch_->numSamples();
        if (ready == 0) continue;
        const std::size_t old = out_.size();
        out_.resize(old + static_cast<std::size_t>(ready) * static_cast<std::size_t>(channels_));
        const unsigned got = touch_->receiveSamples(out_.data() + old, ready);
        out_.resize(old + static_cast<std::size_t>(got) * static_cast<std::size_t>(channels_));
    }
}

void PitchStream::Discard(std::int64_t index) {
    // With base_ 1000 and 500 frames held, index 1200 drops 200. Index 2000 drops just the 500
    // held, so base_ still names the next frame to arrive.
    const std::int64_t drop = std::min<std::int64_t>(index - base_, Available());
    if (drop <= 0) return;
    out_.erase(out_.begin(), out_.begin() + static_cast<std::ptrdiff_t>(drop * channels_));
    base_ += drop;
}

}  // namespace engine
