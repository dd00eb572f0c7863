#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

/// A machine of the gym: the object holding its picture and his figure on it. Its own sound
/// loops while it is the machine in use.
class GymEquipment : public engine::Component {
public:
    std::shared_ptr<engine::AudioClip> sound;
};
