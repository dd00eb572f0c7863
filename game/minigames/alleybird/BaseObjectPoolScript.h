#pragma once
#include <deque>
#include <functional>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace MiniGames::Games::AlleyBird {

class Block;
class Player;

/// The stack of floors: the first ones set out on the first frame, the lowest one moved to
/// the top once the bird has climbed far enough past it, so the alley never ends. The first
/// two floors are bare; every floor set out later gets random contents. Each physics step it
/// also decides which ledges carry the bird: a ledge is solid only under a bird whose feet
/// are above it, so the bird jumps up through a floor and lands on it from above.
class BaseObjectPoolScript : public engine::Component {
public:
    /// Makes one floor in the scene.
    using FloorTemplate = std::function<Block&(engine::Scene& scene)>;
    /// A ledge carries feet this little below its top (the bird sinks into it by a hair).
    static constexpr float STANDING_DEPTH = 0.05f;
    static constexpr int BARE_FLOORS = 2;

    FloorTemplate floorTemplate;
    engine::Ref<Player> player;
    /// How far below the bird a floor may be before it moves to the top.
    float recycleOffset = 7.0f;
    /// The lowest floor's place.
    glm::vec3 initialPos{0.0f};
    /// Height between two floors.
    float spaceAmount = 2.3f;
    int objectsToBeIntantiatedFirstRun = 12;
    /// Space kept free of coins and enemies at each side of the screen, world units.
    float sideMargin = 1.3f;

    /// Lowest first.
    const std::deque<engine::Ref<Block>>& Platforms() const { return platforms_; }
    /// The range of x for coins and enemies.
    float XMin() const { return xMin_; }
    float XMax() const { return xMax_; }

protected:
    void OnStart() override;
    void OnFixedUpdate() override;

private:
    void Recycle();
    void SetLedges();

    std::deque<engine::Ref<Block>> platforms_;
    glm::vec3 spawnPosition_{0.0f};
    float xMin_ = 0.0f;
    float xMax_ = 0.0f;
};

}  // namespace MiniGames::Games::AlleyBird
