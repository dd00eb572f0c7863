#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "game/economy/NonConsumableObject.h"

/// An item of the shop that the boy performs as one animation named by its id (a dance, a
/// lesson), with the sound that goes with it (a tune, a rhyme).
class PerformedItem : public NonConsumableObject {
public:
    /// Played on his voice when the performance starts; may be empty.
    std::shared_ptr<engine::AudioClip> sound;
};
