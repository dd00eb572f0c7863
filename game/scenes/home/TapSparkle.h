#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/world/WorldObject.h"

/// A little burst of sparkles where a finger lands in the room, so every tap shows.
class TapSparkle : public engine::Component {
public:
    /// Sparkles in one burst.
    static constexpr int BURST = 12;

    engine::Ref<engine::ParticleSystem> sparkles;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnDown(glm::vec3 screen, WorldObject* dragged);
    void OnUp(glm::vec3 screen);

    bool down_ = false;
};
