#pragma once
#include <memory>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/economy/unlocks/SleepWatchVideo.h"
#include "game/foundation/providers/ISleepingScenePlayer.h"
#include "game/scenes/common/ActivityScenePlayer.h"
#include "game/world/TogglerObject.h"

/// Bimbly in bed at night. The child switches the light off and he falls asleep; his sleep
/// fills while he sleeps ("Sleep" shows it). While he sleeps with sleep still to go, a video
/// may wake him at once. When his sleep is full the hand points at the switch once: time to
/// switch the light on and wake him up.
class SleepingScenePlayer : public ActivityScenePlayer<SleepingScenePlayer>,
                            public ISleepingScenePlayer,
                            public engine::AnimationEventReceiver {
public:
    /// Seconds of sleep that fill the bar.
    static constexpr float SECONDS_TO_FILL = 15.0f;
    /// Seconds after the start before the hand first points at the switch.
    static constexpr float HAND_DELAY = 1.0f;

    /// The room's light switch: on while the light is on.
    engine::Ref<TogglerObject> light;
    bool hasShownHandOnCompletion = false;
    engine::Ref<SleepWatchVideo> sleepWatchVideo;
    std::shared_ptr<engine::AudioClip> snoreClip, yawnClip;

    SleepingScenePlayer() { Initialize(this); }

    /// The switch was pressed (or the light came on by the video).
    void OnStatusChange();
    void UpdateFillValue(float val, bool percBased) override;
    void CompleteSleep() override { UpdateFillValue(1.0f, false); }
    void OnScreenTouchDown(glm::vec3 position, WorldObject* dragged) override;
    void OnScreenTouchUp(glm::vec3 position) override;
    bool OnAnimationEvent(std::string_view name, std::optional<int> arg) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    bool LightIsOn() const;
    /// The offer applies while he sleeps in the dark with sleep still to go.
    void CheckOffer();
    void ShowSleep();
    void PointAtSwitch();
    void Say(const std::shared_ptr<engine::AudioClip>& clip);
    engine::Routine HandAtSwitchSoon();
};
