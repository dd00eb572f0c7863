#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/Collider2D.h"

namespace MiniGames::Games::AlleyBird {

/// One floor of the alley: a ledge the bird lands on, and on it at most one enemy of its
/// set and maybe a coin. The object stands at the ledge's top, in the middle of the alley.
class Block : public engine::Component {
public:
    /// The enemies that may stand on this floor; one or none is on.
    std::vector<engine::Ref<engine::GameObject>> enemies;
    engine::Ref<engine::GameObject> coin;
    /// The ledge's shape, switched on only under a bird standing or falling onto it.
    engine::Ref<engine::Collider2D> ledge;

    /// Bare: no enemy, no coin.
    void Init();
    /// Random contents between these x: an enemy half of the time, each one as likely, and
    /// a coin half of the time, each at a random x.
    void Init(float xMin, float xMax);
    /// The ledge carries the bird or lets it through.
    void Solid(bool solid);
    bool IsSolid() const;
    float Top() const;
};

}  // namespace MiniGames::Games::AlleyBird
