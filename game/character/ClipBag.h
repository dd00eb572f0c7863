#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

/// A few takes of one sound, handed out in a shuffled order that is drawn again once every
/// take has played: the same reaction does not sound the same each time, nor twice running
/// more often than chance allows.
class ClipBag {
public:
    ClipBag() = default;
    /// Absent clips (files that would not load) are left out.
    explicit ClipBag(std::vector<std::shared_ptr<engine::AudioClip>> clips);

    /// The next take; nullptr when the bag is empty.
    std::shared_ptr<engine::AudioClip> Next();
    std::size_t Size() const { return clips_.size(); }

private:
    std::vector<std::shared_ptr<engine::AudioClip>> clips_;
    std::size_t next_ = 0;
};
