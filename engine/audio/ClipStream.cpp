/*
 * Hands out single samples of a clip's file from one cached block of frames. Open must succeed
 * first, because it sizes the block and marks it empty. Sample refills the block starting at the
 * requested frame, so forward playback costs one read per 8192 frames, while going back before the
 * block's start reads again.
 */
#include "engine/audio/ClipStream.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

bool ClipStream::Open(const AudioClip& clip) {
    if (!reader_.Open(clip.StreamFile())) return false;
    // A file longer than the clip passes; a shorter one could not supply all its frames.
    if (reader_.Channels() != clip.Channels() || reader_.Frames() < clip.Samples()) {
        Log::Warning("audio", "sound file " + clip.StreamFile().string() + " changed while the game ran");
        return false;
    }
    clip_ = &clip;
    channels_ = clip.Channels();
    block_.assign(static_cast<std::size_t>(BLOCK_FRAMES * channels_), 0.0f);
    blockFrames_ = 0;
    return true;
}

float ClipStream::Sample(std::int64_t index, int channel) {
    if (index < 0 || index >= reader_.Frames() || channel < 0 || channel >= channels_) return 0.0f;
    if (index < blockStart_ || index >= blockStart_ + blockFrames_) {
        blockStart_ = index;
        const std::int64_t got = reader_.Read(index, block_.data(), BLOCK_FRAMES);
        // A read that fails (the file went away) plays the block as silence, read once.
        std::fill(block_.begin() + static_cast<std::ptrdiff_t>(std::max<std::int64_t>(got, 0) * channels_), block_.end(), 0.0f);
        blockFrames_ = BLOCK_FRAMES;
    }
    return block_[static_cast<std::size_t>((index - blockStart_) * channels_ + channel)];
}

}  // namespace engine
