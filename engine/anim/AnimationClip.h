#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"

namespace engine {

/// A named operation called on the animator's object at a time of a clip.
struct AnimationEvent {
    float time = 0.0f;
    std::string name;
    std::optional<int> arg;
};

/// Keyed channels of child objects plus events, over `length` seconds.
struct AnimationClip {
    std::string name;
    float length = 0.0f;
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events;  // ascending by time
};

}  // namespace engine
