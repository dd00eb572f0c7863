#pragma once
#include "engine/anim/AnimationEventReceiver.h"
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/scenes/common/ActivityScenePlayer.h"

/// Bimbly at his birthday party: tapped, he celebrates (again from the start when tapped
/// during it), and the confetti bursts at the top of his jump.
class BirthdayScenePlayer : public ActivityScenePlayer<BirthdayScenePlayer>, public engine::AnimationEventReceiver {
public:
    engine::Ref<engine::ParticleSystem> ps;
    engine::Ref<engine::AudioSource> horn;
    std::shared_ptr<engine::AudioClip> cheerClip;

    BirthdayScenePlayer() { Initialize(this); }

    void OnBabyClick();
    void PlayConfettiBlast();
    /// Back to the home screen.
    void StartScene();
    void OnScreenTouchDown(glm::vec3 position, WorldObject* dragged) override;
    void OnScreenTouchUp(glm::vec3 position) override;
    bool OnAnimationEvent(std::string_view name, std::optional<int> arg) override;

protected:
    void SetBackPress() override;
    /// The party has its own tune instead of the house music.
    void PlayBGM() override;
};
