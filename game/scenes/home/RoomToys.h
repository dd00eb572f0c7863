#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/Routine.h"
#include "game/world/WorldObject.h"

namespace engine {
class Scene;
}

/// The room's own toys answer a touch too: the ball rolls away and bounces back, the drawing
/// swings on its pin, the lamp switches its light off and on, the blocks wobble.
///
///   RoomToys::Build(scene);  // in the room's builder, with the toys' pictures preloaded
class RoomToys : public engine::Component {
public:
    engine::Ref<WorldObject> ball, drawing, lamp, blocks;
    engine::Ref<engine::SpriteRenderer> glow;
    std::shared_ptr<engine::AudioClip> rollClip, swingClip, switchClip, clackClip;

    /// Makes the toys, their touch boxes and this component in `scene`.
    static RoomToys& Build(engine::Scene& scene);

protected:
    void OnStart() override;

private:
    engine::Routine Roll();
    engine::Routine Swing();
    engine::Routine Wobble();
    void Switch();
    void Play(const std::shared_ptr<engine::AudioClip>& clip);

    bool rolling_ = false;
    bool swinging_ = false;
    bool wobbling_ = false;
};
