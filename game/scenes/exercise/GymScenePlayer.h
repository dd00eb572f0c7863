#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "game/character/BasePlayer.h"
#include "game/scenes/exercise/GymSlider.h"

/// Bimbly in the gym. Each machine is its own figure of him on it; the one in use is his
/// animator, and its float "Speed" follows the speed slider: he exercises that fast, the
/// machine's sound is that loud, and the activity fills at that share of a fifteen-second
/// workout (half speed fills it in a little over thirty seconds).
class GymScenePlayer : public BasePlayer<GymScenePlayer> {
public:
    /// Seconds at full speed that fill the activity from empty to full.
    static constexpr float SECONDS_TO_FILL = 15.0f;
    static constexpr const char* SPEED = "Speed";

    engine::Ref<GymSlider> Slider;

    GymScenePlayer() { Initialize(this); }

    /// The machine in use: the object holding its figure; none before the first choice.
    engine::GameObject* CurrentEquipment() const { return equipment_.Get(); }
    /// The machine buttons: hides the slider, then makes `figure` the machine in use (the old
    /// one switched off, the new one on), standing still until the slider is shown again.
    void PlayEquipment(engine::GameObject& figure);
    /// "Speed" of the machine in use, and its sound's volume.
    void SetSpeed(float speed);
    /// The machine in use's "Speed"; 0 without one.
    float CurrentSpeed() const;
    /// The report scaled by the current speed.
    void UpdateFillValue(float val, bool percBased) override;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> equipment_;
    engine::ScopedSubscription speed_;
};
