#pragma once
#include "engine/core/Ref.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/Singleton.h"

namespace MiniGames::Games::CatchTheFood {

/// The basket along the bottom. While the finger (or the mouse button) is held it follows the
/// finger's x; the arrow keys slide it too. Its middle never comes closer to a screen edge
/// than half its width, so the whole basket stays in view.
class PlayerScript : public Singleton<PlayerScript> {
public:
    /// Its fixed height, from where the scene puts it.
    float playerPosY = 0.0f;
    /// World x of the screen's right edge.
    float targetWidth = 6.4f;
    /// Its drawn width, world units.
    float boundingBoxWidth = 1.8f;
    /// World units a second under the arrow keys.
    float keySpeed = 9.0f;
    engine::Ref<engine::SpriteRenderer> renderer;
    engine::Ref<engine::Collider2D> mouth;

    PlayerScript() { Initialize(this); }

    void GameStart();
    void GameOver();
    bool IsPlaying() const { return playing_; }
    /// The x the basket may stand at nearest to this one.
    float Clamped(float x) const;

protected:
    void OnCreate() override;
    void OnFixedUpdate() override;

private:
    bool playing_ = false;
};

}  // namespace MiniGames::Games::CatchTheFood
