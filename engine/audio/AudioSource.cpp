/*
 * Plays one clip plus a set of short one-shots, resampled from their own rates to the mixer's 48
 * kHz and added into its block. The clip position is an origin in clip frames plus a cursor
 * derived from the count of output frames rendered, so it moves only when the mixer calls Render.
 * Play, Stop and seeking all go through Rewind, which resets that pair and marks the pitch stream
 * stale. A stop or restart hands the last output level to a short tail, which Render fades out
 * even when nothing else is playing.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/ClipStream.h"
#include "engine/audio/MixerGroup.h"
#include "engine/audio/PitchStream.h"
#include "engine/core/Runtime.h"

namespace engine {

AudioSource::AudioSource() : history_(std::make_unique<std::array<float, 2 * HISTORY>>()) { history_->fill(0.0f); }

AudioSource::~AudioSource() {
    if (mixer_) mixer_->Unregister(*this);
}

// Without a mixer the source can still be told to play, but nothing renders it and its position
// stays put.
void AudioSource::OnCreate() {
    mixer_ = GetRuntime().FindSystem<AudioMixer>();
    if (mixer_) mixer_->Register(*this);
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    if (mixer_) mixer_->Unregister(*this);
    // Cleared so that the destructor does not unregister a second time.
    mixer_ = nullptr;
}

void AudioSource::Clip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    Stop();
    // The open stream belongs to the old clip; ReadyToRead opens one for the new clip when it is
    // first rendered.
    stream_.reset();
    clip_ = std::move(clip);
}

// Clip frames since origin_, not an absolute position. Computed afresh from the whole count, so
// rounding does not build up: 480 output frames of a 44100 Hz clip give 480 * 44100 / 48000 = 441.
double AudioSource::Cursor() const {
    if (!clip_) return 0.0;
    return cursorBase_ + static_cast<double>(advanced_ * clip_->Frequency()) / AudioMixer::OUTPUT_FREQUENCY;
}

void AudioSource::Rewind(std::int64_t origin) {
    origin_ = origin;
    cursorBase_ = 0.0;
    advanced_ = 0;
    // What the pitch stream holds belongs to the old position, so the next pitched block must
    // restart it.
    pitchStale_ = true;
}

void AudioSource::Play() {
    if (!clip_) return;
    // Must run before Rewind and the flag changes, since it fades only a source that is playing
    // and not paused.
    if (playing_) StartTail();
    // A playing clip restarts; a stopped one starts where TimeSamples put it.
    Rewind(playing_ ? 0 : origin_ + static_cast<std::int64_t>(Cursor()));
    if (origin_ >= clip_->Samples()) origin_ = 0;
    playing_ = true;
    paused_ = false;
    delayFrames_ = 0;
    // Spectrum reads after a restart should not see the previous sound.
    history_->fill(0.0f);
}

void AudioSource::PlayDelayed(double seconds) {
    Play();
    // Counted in output frames, so 0.5 s is 24000 whatever the clip's rate. Negative delays count
    // as 0.
    if (playing_) delayFrames_ = std::max<std::int64_t>(0, std::llround(seconds * AudioMixer::OUTPUT_FREQUENCY));
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    // Only decoded clips: a one-shot is a short sound, and reading a file here would block the mixer.
    if (!clip || clip->Streamed() || clip->Samples() == 0) return;
    // New shots are appended, so the first entry is the oldest.
    if (oneShots_.size() >= MAX_ONE_SHOTS) oneShots_.erase(oneShots_.begin());
    oneShots_.push_back({std::move(clip), 0.0, std::clamp(volumeScale, 0.0f, 1.0f)});
}

void AudioSource::RenderOneShots(float* mix, int frames, float gain) {
    shotsLeft_ = shotsRight_ = 0.0f;
    for (OneShot& shot : oneShots_) {
        const AudioClip& clip = *shot.clip;
        const float* data = clip.Data().data();
        const int channels = clip.Channels();
        const int right = channels > 1 ? 1 : 0;
        // Interpolation reads a frame and the one after it, so the cursor must stay below the last
        // frame. With 100 frames, a cursor at 90 and a step of 0.5, count is at most ceil(9 / 0.5)
        // = 18, and the final pass at 98.5 reads frames 98 and 99.
        const double last = static_cast<double>(clip.Samples() - 1);
        const double step = static_cast<double>(clip.Frequency()) / AudioMixer::OUTPUT_FREQUENCY;
        const float g = gain * shot.volume;
        // As many frames as the clip has left, so the loop itself needs no end test.
        const int count = std::min(frames, static_cast<int>(std::ceil((last - shot.cursor) / step)));
        float l = 0.0f, r = 0.0f;
        double cursor = shot.cursor;
        for (int i = 0; i < count; ++i, cursor += step) {
            const auto a = static_cast<std::int64_t>(cursor);
            const float frac = static_cast<float>(cursor - static_cast<double>(a));
            const float* at = data + a * channels;
            l = (at[0] + (at[channels] - at[0]) * frac) * g;
            r = (at[right] + (at[channels + right] - at[right]) * frac) * g;
            mix[2 * i] += l;
            mix[2 * i + 1] += r;
        }
        // A shot that ran out within the block is put on its last frame, which is what the erase
        // below tests for.
        shot.cursor = count < frames ? last : cursor;
        // Only shots still sounding at the block's end count towards the level that Stop fades
        // from.
        if (count == frames) {
            shotsLeft_ += l;
            shotsRight_ += r;
        }
    }
    std::erase_if(oneShots_, [](const OneShot& shot) { return shot.cursor >= static_cast<double>(shot.clip->Samples() - 1); });
}

void AudioSource::Stop() {
    StartTail();
    if (!oneShots_.empty() && !paused_) {
        // The one-shots ramp down with the clip instead of cutting off.
        tailLeft_ += shotsLeft_;
        tailRight_ += shotsRight_;
        tailFrames_ = TAIL_FRAMES;
    }
    oneShots_.clear();
    shotsLeft_ = shotsRight_ = 0.0f;
    playing_ = false;
    paused_ = false;
    delayFrames_ = 0;
    Rewind(0);
}

void AudioSource::Pause() {
    // Ignored on an idle source; otherwise a later one-shot would be held silent until UnPause.
    if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::Volume(float value) { volume_ = std::clamp(value, 0.0f, 1.0f); }

// Maps a frame counted from origin_ to a clip frame. Looping wraps it, negatives included: with
// length 100, 250 becomes 50 and -1 becomes 99. Without looping the result may lie outside the
// clip, and callers must check or clamp it.
std::int64_t AudioSource::ClipIndex(std::int64_t virtualIndex) const {
    const std::int64_t at = origin_ + virtualIndex;
    if (!loop_) return at;
    const std::int64_t length = clip_->Samples();
    return ((at % length) + length) % length;
}

// Does no range check. For a streamed clip ReadyToRead must have succeeded first, as such a clip
// has no samples in memory.
float AudioSource::FrameSample(std::int64_t index, int channel) {
    if (stream_) return stream_->Sample(index, channel);
    return clip_->Data()[static_cast<std::size_t>(index * clip_->Channels() + channel)];
}

bool AudioSource::ReadyToRead() {
    if (!clip_->Streamed() || (stream_ && stream_->Clip() == clip_.get())) return true;
    stream_ = std::make_unique<ClipStream>();
    if (stream_->Open(*clip_)) return true;
    // Dropping the failed stream keeps FrameSample from using it and lets a later Play try the
    // file again.
    stream_.reset();
    return false;
}

int AudioSource::TimeSamples() const {
    if (!clip_) return 0;
    const std::int64_t at = ClipIndex(static_cast<std::int64_t>(Cursor()));
    return static_cast<int>(std::clamp<std::int64_t>(at, 0, clip_->Samples()));
}

void AudioSource::TimeSamples(int value) {
    if (!clip_) return;
    // Also works during playback: the next block reads from the new frame.
    Rewind(std::clamp<std::int64_t>(value, 0, clip_->Samples() - 1));
}

float AudioSource::Time() const {
    return clip_ ? static_cast<float>(TimeSamples()) / static_cast<float>(clip_->Frequency()) : 0.0f;
}

void AudioSource::Time(float seconds) {
    if (clip_) TimeSamples(static_cast<int>(std::lround(seconds * static_cast<float>(clip_->Frequency()))));
}

void AudioSource::Record(float left, float right) {
    (*history_)[2 * historyAt_] = left;
    (*history_)[2 * historyAt_ + 1] = right;
    // The mask wraps the index because HISTORY is a power of two. historyAt_ is the next slot to
    // write, hence the oldest sample.
    historyAt_ = (historyAt_ + 1) & (HISTORY - 1);
}

void AudioSource::StartTail() {
    if (playing_ && !paused_) {
        // A tail still ramping down carries on inside the new one.
        const float keep = static_cast<float>(tailFrames_) / static_cast<float>(TAIL_FRAMES + 1);
        tailLeft_ = tailLeft_ * keep + lastLeft_;
        tailRight_ = tailRight_ * keep + lastRight_;
        tailFrames_ = TAIL_FRAMES;
    }
    // Cleared so that a second restart before the next block does not add the same frame again.
    lastLeft_ = lastRight_ = 0.0f;
}

void AudioSource::RenderTail(float* mix, int frames) {
    for (int i = 0; i < frames && tailFrames_ > 0; ++i, --tailFrames_) {
        // Runs from 240/241 down to 1/241, so neither end of the ramp steps sharply. The count is
        // kept in a member, so a ramp can span several blocks.
        const float left = static_cast<float>(tailFrames_) / static_cast<float>(TAIL_FRAMES + 1);
        mix[2 * i] += tailLeft_ * left;
        mix[2 * i + 1] += tailRight_ * left;
    }
}

void AudioSource::Render(float* mix, int frames, const MixerGroup* group) {
    // Tail and one-shots come before the early return, because they sound even when the clip
    // itself is stopped.
    RenderTail(mix, frames);
    if (!paused_ && !oneShots_.empty()) RenderOneShots(mix, frames, mute_ ? 0.0f : volume_ * (group ? group->volume : 1.0f));
    if (!playing_ || paused_ || !clip_) return;
    if (!ReadyToRead()) {
        Stop();
        return;
    }
    const AudioClip& clip = *clip_;
    const std::int64_t length = clip.Samples();
    const double step = static_cast<double>(clip.Frequency()) / AudioMixer::OUTPUT_FREQUENCY;
    const int channels = clip.Channels();
    const float gain = mute_ ? 0.0f : volume_ * (group ? group->volume : 1.0f);
    // The spectrum history follows the source's own volume and mute but leaves out the group's
    // volume.
    const float recordGain = mute_ ? 0.0f : volume_;

    const float semitones = group ? group->pitchSemitones : 0.0f;
    const bool pitched = semitones != 0.0f;
    if (pitched) {
        if (!pitch_) pitch_ = std::make_unique<PitchStream>();
        if (pitchStale_ || pitch_->Semitones() != semitones || pitch_->Channels() != channels ||
            pitch_->Frequency() != clip.Frequency()) {
            // The stream restarts at the current position (cursor folded into the origin).
            const double c = Cursor();
            origin_ = ClipIndex(static_cast<std::int64_t>(c));
            // The fraction is kept so that playback does not jump: origin 1000 with cursor 250.5
            // becomes origin 1250 with cursor 0.5. The pitch stream's frame numbers then count
            // from the new origin.
            cursorBase_ = c - std::floor(c);
            advanced_ = 0;
            pitch_->Reset(channels, clip.Frequency(), semitones);
            pitchStale_ = false;
        }
        // Frames still spent waiting out a delay use up no clip, so they are left out. The 2 added
        // below covers the extra frame that interpolation reads.
        const double end = Cursor() + step * std::max(0, frames - static_cast<int>(std::min<std::int64_t>(delayFrames_, frames)));
        pitch_->Produce(static_cast<std::int64_t>(end) + 2, [this, length, channels](std::int64_t from, int n, float* out) {
            for (int i = 0; i < n; ++i) {
                const std::int64_t at = ClipIndex(from + i);
                const bool inside = at >= 0 && at < length;
                for (int c = 0; c < channels; ++c) out[i * channels + c] = inside ? FrameSample(at, c) : 0.0f;
            }
        });
    } else {
        // Playback moves on without the pitch stream here, so it must restart if a pitched group
        // is chosen later.
        pitchStale_ = true;
    }

    int i = 0;
    // A delay longer than the block uses all of it. With 1000 frames to wait and blocks of 480,
    // two blocks pass in silence and sound begins at frame 40 of the third.
    const std::int64_t wait = std::min<std::int64_t>(delayFrames_, frames);
    delayFrames_ -= wait;
    i += static_cast<int>(wait);
    // The cursor steps locally within the block; advanced_ keeps the exact count across blocks.
    double cursor = Cursor();
    const int right = channels > 1 ? 1 : 0;
    for (; i < frames; ++i, cursor += step) {
        const std::int64_t v = static_cast<std::int64_t>(cursor);
        if (!loop_ && origin_ + v >= length) {
            Stop();
            // Stop has just started a new tail, and the RenderTail call at the top has already
            // run, so the rest of this block is faded here.
            RenderTail(mix + 2 * i, frames - i);
            return;
        }
        const float frac = static_cast<float>(cursor - static_cast<double>(v));
        float l;
        float r;
        if (pitched) {
            const float l0 = pitch_->At(v, 0), l1 = pitch_->At(v + 1, 0);
            l = l0 + (l1 - l0) * frac;
            if (right) {
                const float r0 = pitch_->At(v, 1), r1 = pitch_->At(v + 1, 1);
                r = r0 + (r1 - r0) * frac;
            } else {
                r = l;
            }
        } else {
            const std::int64_t a = loop_ ? ClipIndex(v) : origin_ + v;
            std::int64_t b = a + 1;
            // When looping, the last frame blends into frame 0, which keeps the seam continuous.
            if (b >= length) b = loop_ ? 0 : a;  // past the end: hold the last sample
            const float la = FrameSample(a, 0), lb = FrameSample(b, 0);
            l = la + (lb - la) * frac;
            if (right) {
                const float ra = FrameSample(a, 1), rb = FrameSample(b, 1);
                r = ra + (rb - ra) * frac;
            } else {
                r = l;
            }
        }
        mix[2 * i] += l * gain;
        mix[2 * i + 1] += r * gain;
        // Kept with the group's volume included, because the tail goes straight into the mix.
        lastLeft_ = l * gain;
        lastRight_ = r * gain;
        Record(l * recordGain, r * recordGain);
        ++advanced_;
    }
    // The next block starts reading at the cursor, so the bound stays one frame behind it.
    if (pitched) pitch_->Discard(static_cast<std::int64_t>(Cursor()) - 1);
}

void AudioSource::GetSpectrumData(std::span<float> out, int channel, FftWindow window) const {
    const std::size_t count = 2 * out.size();
    // More samples than the history holds: out is left untouched.
    if (count > HISTORY) return;
    if (!analyser_) analyser_ = std::make_unique<SpectrumAnalyser>();
    spectrumScratch_.resize(count);
    const std::size_t ch = channel == 1 ? 1 : 0;
    // Starts count frames behind the write position and reads oldest first. Adding HISTORY keeps
    // the unsigned sum from going below zero: at write position 100 with count 1024 it starts at
    // 15460 and wraps round to end at 99.
    std::size_t at = (historyAt_ + HISTORY - count) % HISTORY;
    for (std::size_t i = 0; i < count; ++i) {
        spectrumScratch_[i] = (*history_)[2 * at + ch];
        at = (at + 1) % HISTORY;
    }
    analyser_->Analyse(spectrumScratch_, out, window);
}

}  // namespace engine
