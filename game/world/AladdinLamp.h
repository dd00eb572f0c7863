#pragma once
#include "engine/core/ScopedSubscription.h"
#include "engine/render/ParticleSystem.h"
#include "game/world/WorldObject.h"

/// The magic lamp: shows itself while a rewarded video can be played, sparkles every few
/// seconds, and offers coins for watching one.
class AladdinLamp : public WorldObject {
public:
    /// Among the children, inactive ones included; found when created.
    engine::Ref<engine::ParticleSystem> particles;
    /// Seconds between bursts.
    int delay = 4;
    /// Shown and hidden with the lamp.
    engine::Ref<engine::GameObject> shadow;

    void Show() override;
    void Hide() override;
    void OnClick() override;
    bool IsShown() const { return shown_; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    engine::Routine Bursts();
    void OnAdReady(bool available);

    engine::RoutineHandle bursts_{};
    engine::ScopedSubscription adReady_;
    bool shown_ = false;
};
