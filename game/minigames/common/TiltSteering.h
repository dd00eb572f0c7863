#pragma once

/// Sideways steering for the tilt games, the same on a phone, a desktop and a touch screen.
/// A device's tilt steers as it is; without a tilt sensor the arrow keys tilt by a full unit
/// (engine::InputSystem::Tilt). A finger or the mouse held left or right of the player tilts
/// that way by a full unit too, so the player moves as fast as under the arrow keys or a phone
/// tilted fully: `tilt factor x Horizontal(...)` is the game's sideways speed either way. Near
/// the player the finger's tilt eases to nothing, so the player comes to rest under the finger
/// instead of swinging about it. A press on a button is not steering.
namespace TiltSteering {

/// World units either side of the player over which the finger's tilt eases from full to nothing.
inline constexpr float EASE_DISTANCE = 0.75f;

/// Sideways tilt in [-1, 1] (right positive, x of InputSystem::Tilt) for a player at world x
/// `playerX`, seen through the main camera.
float Horizontal(float playerX);

}  // namespace TiltSteering
