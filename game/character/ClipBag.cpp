/*
 * Walks an index through the shuffled clips and shuffles again on reaching the end.
 */
#include "game/character/ClipBag.h"

#include <algorithm>
#include <span>

#include "game/foundation/ExtensionHelper.h"

ClipBag::ClipBag(std::vector<std::shared_ptr<engine::AudioClip>> clips) : clips_(std::move(clips)) {
    std::erase(clips_, nullptr);
    // Starting at the end makes the first Next() shuffle before it hands out a clip.
    next_ = clips_.size();
}

std::shared_ptr<engine::AudioClip> ClipBag::Next() {
    if (clips_.empty()) return nullptr;
    if (next_ >= clips_.size()) {
        ExtensionHelper::Shuffle(std::span(clips_));
        next_ = 0;
    }
    return clips_[next_++];
}
