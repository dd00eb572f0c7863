#pragma once
#include "engine/core/ScopedSubscription.h"
#include "engine/render/ParticleSystem.h"
#include "game/world/WorldObject.h"

/// The magic lamp: shows itself while a rewarded video can be played and the parents allow
/// videos for coins (following their setting at once), sparkles every few seconds, and offers
/// coins for watching one. Past today's limit a tap brings the boy's "come back tomorrow".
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
    void OnUpdate() override;

private:
    engine::Routine Bursts();
    void OnAdReady(bool available);
    bool Wanted() const;
    void Follow();

    engine::RoutineHandle bursts_{};
    engine::ScopedSubscription adReady_;
    bool shown_ = false;
    bool adAvailable_ = false;
};
