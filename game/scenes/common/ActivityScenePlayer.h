#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/ScopedSubscription.h"
#include "game/character/BasePlayer.h"
#include "game/scenes/common/LookAtFinger.h"
#include "game/world/PlayerInput.h"

class WorldObject;

/// Base of an activity scene's boy: BasePlayer's progress rule, plus what every activity scene
/// shares: the scene's touch events reach OnScreenTouchDown / OnScreenTouchUp, the eyes follow
/// the finger, and work is counted while he is in an "Activity" state.
template <class T>
class ActivityScenePlayer : public BasePlayer<T> {
public:
    /// The tag of the animation states in which he is doing the activity.
    static constexpr const char* ACTIVITY_TAG = "Activity";

    glm::vec2 lookCoordinates{0.0f};
    glm::vec2 destinationCoordinates{0.0f};
    float lookResetSpeed = 3.0f;

    /// His current state is one of the activity's.
    bool InActivityState() const { return this->IsPerformingActivity(ACTIVITY_TAG); }

    /// In an "Activity" state, reports this frame's share of an activity that takes
    /// `secondsToFill` seconds of it, as a stepped report.
    void ReportActivityFrame(float secondsToFill) {
        if (!InActivityState() || secondsToFill <= 0.0f) return;
        this->UpdateFillValue(FrameTime() / secondsToFill, true);
    }

    /// Every frame the finger is down outside the interface (pixels, the dragged object or none).
    virtual void OnScreenTouchDown(glm::vec3 position, WorldObject* dragged) { (void)position, (void)dragged; }
    /// When the finger is lifted outside the interface.
    virtual void OnScreenTouchUp(glm::vec3 position) { (void)position; }

protected:
    void OnStart() override {
        BasePlayer<T>::OnStart();
        if (PlayerInput* input = PlayerInput::Instance()) {
            touchDown_ = input->ScreenTouchDown.Listen(this, &ActivityScenePlayer::TouchDown);
            touchUp_ = input->ScreenTouchUp.Listen(this, &ActivityScenePlayer::TouchUp);
        }
    }

    void OnUpdate() override {
        engine::Animator* animator = this->PlayerAnimator.Get();
        if (animator && animator->Enabled())
            LookAtFinger::Step(*animator, lookCoordinates, destinationCoordinates, lookResetSpeed, FrameTime());
    }

    void OnDestroy() override {
        BasePlayer<T>::OnDestroy();
        touchDown_ = {};
        touchUp_ = {};
    }

    /// For rooms that play music of their own (songs, dance tunes): the general music is held
    /// instead of mixing under them (and costs the mixer nothing), and the next scene's start
    /// plays it again. Not muted: the mute is the child's button, left as the child set it.
    void HoldBGM() {
        if (IMusic* music = this->GetRuntime().template Get<IMusic>()) music->SetPause(true);
    }

    /// Aims his eyes at the touch point.
    void LookAt(glm::vec3 screenPosition) {
        if (engine::Animator* animator = this->PlayerAnimator.Get())
            LookAtFinger::Aim(*animator, destinationCoordinates, screenPosition);
    }

    float FrameTime() const { return static_cast<float>(this->GetRuntime().GetTime().DeltaTime()); }

private:
    void TouchDown(glm::vec3 position, WorldObject* dragged) { OnScreenTouchDown(position, dragged); }
    void TouchUp(glm::vec3 position) { OnScreenTouchUp(position); }

    engine::ScopedSubscription touchDown_;
    engine::ScopedSubscription touchUp_;
};
