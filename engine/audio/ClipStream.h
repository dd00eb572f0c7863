#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/SoundFile.h"

namespace engine {

class AudioClip;

/// The samples of a clip that plays from its file, read a block at a time around where its
/// source plays, so a long piece of music never sits decoded in memory.
class ClipStream {
public:
    /// Opens the clip's file; false (and a log line) when it cannot be read as the clip says.
    bool Open(const AudioClip& clip);
    const AudioClip* Clip() const { return clip_; }
    /// Sample `channel` of frame `index`; silence outside the file.
    float Sample(std::int64_t index, int channel);

private:
    static constexpr std::int64_t BLOCK_FRAMES = 8192;

    SoundFileReader reader_;
    const AudioClip* clip_ = nullptr;
    int channels_ = 0;
    std::vector<float> block_;
    std::int64_t blockStart_ = 0;
    std::int64_t blockFrames_ = 0;
};

}  // namespace engine
