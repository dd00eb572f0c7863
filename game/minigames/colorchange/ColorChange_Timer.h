#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace MiniGames::Games::ColorChange {

class SpawnColorObject;

/// The clock of Color Change: five seconds that run down on the physics step; a solved board
/// gives three back, never more than five in all. At nothing the game ends.
class ColorChange_Timer : public engine::Component {
public:
    static constexpr float MaxTimer = 5.0f;
    static constexpr float ExtraTime = 3.0f;

    /// A round fill that empties with the clock.
    engine::Ref<engine::Image> timerImage;
    engine::Ref<engine::Text> timerValText;
    engine::Ref<SpawnColorObject> spawner;

    float Timer() const { return timer; }
    /// Shows it: the fill's share of five seconds, the whole seconds left.
    void Timer(float value);
    void IncrementTimer();

protected:
    void OnCreate() override { Timer(MaxTimer); }
    void OnFixedUpdate() override;

private:
    float timer = MaxTimer;
};

}  // namespace MiniGames::Games::ColorChange
