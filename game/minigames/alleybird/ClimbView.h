#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace MiniGames::Games::AlleyBird {

class Player;

/// The view of Alley Bird, on the camera: it climbs with the bird. It rests with the floor the
/// bird landed on last low on the screen and glides up when the bird lands higher, so a jump
/// does not shake the whole picture; a bird jumping near the top edge pushes it up at once.
/// It keeps its x, and stays where it is once the bird is dizzy (the bird tumbles out of it).
class ClimbView : public engine::Component {
public:
    /// Where the floor of the bird rests, as a share of the view's height from its bottom.
    static constexpr float FLOOR_AT = 0.2f;
    /// Room kept between the bird's head and the top edge, as a share of the view's height.
    static constexpr float HEAD_ROOM = 0.08f;
    /// Seconds in which the view covers about two thirds of the way to a new floor.
    static constexpr float GLIDE_SECONDS = 0.18f;

    engine::Ref<engine::Camera> camera;
    engine::Ref<Player> target;

    /// The bird stands on a floor whose top is at this height.
    void Rise(float floorTop);
    /// The height the view is heading for now.
    float Wanted() const;

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    float floorTop_ = 0.0f;
};

}  // namespace MiniGames::Games::AlleyBird
