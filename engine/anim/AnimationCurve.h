#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// What an animation channel drives on its object.
enum class AnimProperty : std::uint8_t {
    PositionX, PositionY, PositionZ,  // local position
    EulerX, EulerY, EulerZ,           // local euler angles, degrees
    ScaleX, ScaleY, ScaleZ,           // local scale
    ColorR, ColorG, ColorB, ColorA,   // through engine::Colored on the object
    Sprite,                           // asset path, through engine::SpriteSwappable on the object
    Active,                           // the object's active flag
};

/// True for channels whose keys are held until the next key (sprite, active).
inline bool IsDiscrete(AnimProperty p) { return p == AnimProperty::Sprite || p == AnimProperty::Active; }

/// Keys of one channel of one clip. Float channels interpolate linearly unless `step` is set;
/// sprite and active channels always hold each key until the next.
struct AnimationCurve {
    int channel = -1;  // index into the controller's channel table
    bool step = false;
    std::vector<float> times;          // ascending, seconds
    std::vector<float> values;         // float and active (0/1) channels
    std::vector<std::string> sprites;  // sprite channels

    /// Index of the key in force at time t (the last key at or before t; 0 before the first).
    std::size_t KeyAt(float t) const;
    /// The channel's value at time t (float and active channels).
    float Evaluate(float t) const;
};

}  // namespace engine
