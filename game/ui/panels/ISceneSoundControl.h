#pragma once

/// The scene's sound player as the panel stack drives it: paused while any panel is open.
/// Registered with LinkSlot<ISceneSoundControl>::Set(this) by the scene sound player.
class ISceneSoundControl {
public:
    virtual ~ISceneSoundControl() = default;
    virtual void IsPaused(bool paused) = 0;
};
