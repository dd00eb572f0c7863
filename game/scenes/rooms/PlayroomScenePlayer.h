#pragma once
#include <memory>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/economy/NonConsumableObject.h"
#include "game/scenes/common/ActivityScenePlayer.h"

/// Bimbly in the playroom. The toy the child picks is set as his activity (he stands ready
/// with it, in the state named by its item id); "Play" (or tapping the toy) buys a toy not
/// owned yet, else starts the play. Playing fills the bar in 11.25 s; the swing creaks only
/// while he is swinging.
class PlayroomScenePlayer : public ActivityScenePlayer<PlayroomScenePlayer>, public engine::AnimationEventReceiver {
public:
    static constexpr float SECONDS_TO_FILL = 11.25f;
    /// Seconds before the hand points at a new toy, and between its checks after.
    static constexpr float HAND_DELAY = 1.0f;
    static constexpr float HAND_CHECK_SECONDS = 0.3f;

    /// The swing's creaking, looped.
    engine::Ref<engine::AudioSource> swingBG;
    engine::Ref<NonConsumableObject> swingObj;
    std::shared_ptr<engine::AudioClip> cheerClip, swingCheerClip;

    PlayroomScenePlayer() { Initialize(this); }

    NonConsumableObject* SelectedObj() const { return selectedObj_.Get(); }
    void SetActivity(NonConsumableObject* activity);
    void PlaySelectedActivity();
    /// "ExerciseType" = a random one of the activity's `n` ways of playing (0 to n - 1).
    void GetNextRandomExercise(int n);
    void OnScreenTouchDown(glm::vec3 position, WorldObject* dragged) override;
    void OnScreenTouchUp(glm::vec3 position) override;
    bool OnAnimationEvent(std::string_view name, std::optional<int> arg) override;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    engine::Routine HandAtToy(engine::Ref<WorldObject> toy);
    bool SwingOnShow() const;
    void Say(const std::shared_ptr<engine::AudioClip>& clip);

    engine::Ref<NonConsumableObject> selectedObj_;
    engine::RoutineHandle hand_{};
};
