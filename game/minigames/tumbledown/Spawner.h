#pragma once
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/Singleton.h"

namespace engine {
class Scene;
}

namespace MiniGames::Games::TumbleDown {

class ParentBlock;

/// The endless column: fifteen ledges 2 units apart, each with a rock and a coin beside it.
/// Ledges the ball has left far above are taken off and put back at the bottom.
class Spawner : public Singleton<Spawner> {
public:
    using Template = std::function<engine::GameObject&(engine::Scene& scene)>;
    static constexpr int POOL_SIZE = 15;
    static constexpr float BLOCK_GAP = 2.0f;
    /// The least height above the ball at which things are taken off; a tall window raises it
    /// to past the top of the view.
    static constexpr float REUSE_ABOVE = 8.0f;
    static constexpr float SLIDING_SHARE = 0.1f;

    Template blockTemplate;
    Template coinTemplate;
    std::vector<engine::Ref<ParentBlock>> objectPool;
    std::vector<engine::Ref<engine::GameObject>> coinPool;
    engine::Ref<engine::GameObject> playerPos;
    /// Height of the next ledge; lowered by BLOCK_GAP for each one placed.
    float lastPosY = 0.0f;
    /// The range of ledge places: 30 % and 70 % of the view's width.
    float leftConstraint = -2.56f;
    float rightConstraint = 2.56f;

    Spawner() { Initialize(this); }

    /// Places every ledge that is switched off at the bottom of the column.
    void Spawn();
    /// Switches off every ledge that lies far above the ball.
    void ReuseUnusedObjects(const std::vector<engine::Ref<ParentBlock>>& pool);
    /// Switches off every coin that lies far above the ball.
    void ReuseUnusedObjects(const std::vector<engine::Ref<engine::GameObject>>& pool);
    /// Turns on one of the ledge's two rocks, lays a free coin beside it, and lets about one ledge in ten slide.
    void SpawnTheBoulderAndCoin(ParentBlock& block);

protected:
    void OnStart() override;

private:
    void Place(ParentBlock& block);
    float ReuseHeight() const;
    bool FarAbove(const engine::GameObject& object) const;
};

}  // namespace MiniGames::Games::TumbleDown
