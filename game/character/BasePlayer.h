#pragma once
#include <algorithm>
#include <limits>
#include <memory>
#include <span>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "game/foundation/ActivityProgress.h"
#include "game/foundation/EnergyProgress.h"
#include "game/foundation/FillProgress.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/providers/IMusic.h"
#include "game/foundation/providers/ISceneAudio.h"
#include "game/ui/controls/StatusButton.h"
#include "game/ui/flow/ActivitySceneInput.h"

/// The activities panel's progress value for the scene `name`; without the panel, the
/// ActivityProgress whose object is named `name` in the active or kept scene.
FillProgress* FindActivityProgress(engine::Runtime& runtime, const std::string& name);

/// Base of every scene's character controller (one per scene, reached as T::Instance()).
/// Binds the scene's activity progress, installs the back key and the music on the first
/// frame, and counts activity work into the progress; leaving after more than half an
/// energy-using activity costs energy.
template <class T>
class BasePlayer : public Singleton<T> {
public:
    static constexpr float BGM_VOLUME = 0.1f;
    /// Work above this in one visit of an energy-using activity costs ENERGY_COST on leaving.
    static constexpr float ENERGY_THRESHOLD = 0.5f;
    static constexpr float ENERGY_COST = 0.2f;

    engine::Ref<engine::Animator> PlayerAnimator;
    engine::Ref<engine::AudioSource> PlayerSounds;
    /// Completed activity animations that fill the activity (0: the first one fills it).
    int ActivitiesToComplete = 0;
    engine::Ref<FillProgress> baseProgress;
    /// Everything reported in this visit, before clipping to what remained.
    float activityFinishedThisSession = 0.0f;

    /// 1 - the activity's value; 1 without one.
    float GetRemainingValue() const {
        const FillProgress* progress = baseProgress.Get();
        return progress ? 1.0f - progress->GetVal() : 1.0f;
    }

    /// Reports activity work: dropped without a progress or while a panel has the scene's sound
    /// paused; never adds more than what remains.
    virtual void UpdateFillValue(float val, bool percBased) {
        FillProgress* progress = baseProgress.Get();
        if (!progress || ReportsPaused()) return;
        activityFinishedThisSession += val;
        const float amount = std::min(val, GetRemainingValue());
        if (percBased)
            progress->UpdateValPercBased(amount);
        else
            progress->UpdateVal(amount);
    }

    /// A panel has the scene's sound paused: reports are dropped until it closes.
    bool ReportsPaused() const {
        const ISceneAudio* sound = this->GetRuntime().template Get<ISceneAudio>();
        return sound && sound->IsPaused();
    }

    /// Animation event at the end of an activity animation.
    void OnAnimationComplete() {
        // With no count set the share is infinite and clipping makes the first animation fill it.
        const float share = ActivitiesToComplete == 0 ? std::numeric_limits<float>::infinity()
                                                      : 1.0f / static_cast<float>(ActivitiesToComplete);
        UpdateFillValue(share, false);
    }

    bool IsPlayingIdle() const { return CurrentTagIs("Idle"); }
    bool IsLooking() const { return CurrentTagIs("Looking"); }
    bool IsPerformingActivity(const std::string& activityName) const { return CurrentTagIs(activityName); }

    /// Jumps straight to the state, without a transition.
    virtual void PlayAnim(const std::string& anim) {
        if (engine::Animator* animator = PlayerAnimator.Get()) animator->Play(anim);
    }
    virtual void PlayAudio(std::shared_ptr<engine::AudioClip> clip) {
        if (engine::AudioSource* sounds = PlayerSounds.Get()) {
            sounds->Clip(std::move(clip));
            sounds->Play();
        }
    }
    /// Plays after `delay` seconds of game time.
    virtual void PlayAudio(std::shared_ptr<engine::AudioClip> clip, float delay) {
        if (engine::AudioSource* sounds = PlayerSounds.Get()) {
            sounds->Clip(std::move(clip));
            sounds->PlayDelayed(delay);
        }
    }

    /// One element chosen uniformly at random (not played); 0 / empty for an empty list.
    int PlayRandomAnimations(std::span<const int> anims) { return Pick(anims, 0); }
    std::string PlayRandomAnimations(std::span<const std::string> anims) { return Pick(anims, std::string()); }

protected:
    /// Registers this controller as T's instance (a derived class may already have done so in
    /// its constructor; the base cannot, as T is not built yet while the base is).
    void OnCreate() override { this->Initialize(static_cast<T*>(this)); }

    void OnStart() override {
        SetEventProgress();
        SetBackPress();
        PlayBGM();
    }

    void OnDestroy() override {
        const auto* activity = dynamic_cast<const ActivityProgress*>(baseProgress.Get());
        if (!activity || !activity->energyActivity || activityFinishedThisSession <= ENERGY_THRESHOLD) return;
        if (EnergyProgress* energy = EnergyProgress::Instance()) energy->UpdateVal(-ENERGY_COST);
    }

    /// Binds the progress named like the active scene and shows it on the status button.
    virtual void SetEventProgress() {
        baseProgress = FindActivityProgress(this->GetRuntime(), this->GetRuntime().GetScenes().ActiveSceneName());
        if (StatusButton* status = StatusButton::Instance()) status->AttachActivity(baseProgress.Get());
    }

    virtual void SetBackPress() { this->Host().template AddComponent<ActivitySceneInput>(); }

    virtual void PlayBGM() {
        if (IMusic* music = this->GetRuntime().template Get<IMusic>()) music->PlayBGM(BGM_VOLUME);
    }

private:
    bool CurrentTagIs(const std::string& tag) const {
        const engine::Animator* animator = PlayerAnimator.Get();
        return animator && animator->IsTag(tag);
    }

    template <class V>
    V Pick(std::span<const V> values, V empty) {
        if (values.empty()) {
            engine::Log::Warning("character", "asked to pick from an empty list of animations");
            return empty;
        }
        return values[static_cast<std::size_t>(
            this->GetRuntime().GetRandom().Range(0, static_cast<int>(values.size())))];
    }
};
