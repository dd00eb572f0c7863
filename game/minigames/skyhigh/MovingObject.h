#pragma once
#include "engine/core/Component.h"

namespace MiniGames::Games::SkyHigh {

/// A cloud or a coin rising past the falling boy, by a fixed step each frame, gone once it
/// has left the top of the view. Coins are tagged "coin"; anything else is a cloud.
class MovingObject : public engine::Component {
public:
    static constexpr const char* COIN_TAG = "coin";
    /// The least height at which it is removed (world units); a tall window raises it to
    /// just past its top.
    static constexpr float TOP = 8.0f;

    /// World units a frame, copied from the boy's enemySpeed when it starts.
    float speed = 0.0f;

    bool IsCoin() const;
    /// Touched by the boy: removed.
    void OnColliding();

protected:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace MiniGames::Games::SkyHigh
