#pragma once
#include <memory>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/economy/showcase/BaseItemCollection.h"
#include "game/scenes/common/ActivityScenePlayer.h"

/// Bimbly at the wardrobe, dressed by the child from the shop's clothes; his eyes follow the
/// finger. Dressing fills no bar. The perfume bottle is seen only while he sprays.
class DressingScenePlayer : public ActivityScenePlayer<DressingScenePlayer>, public engine::AnimationEventReceiver {
public:
    /// The collection holding the perfume spray.
    engine::Ref<BaseItemCollection> sprayCollection;
    engine::Ref<engine::AudioSource> sprayPuff;
    engine::Ref<engine::ParticleSystem> scent;
    std::shared_ptr<engine::AudioClip> twirlClip;

    DressingScenePlayer() { Initialize(this); }

    /// Plays the state at once; every state but "Spray" puts the bottle away.
    void PlayAnim(const std::string& name) override;
    void OnScreenTouchDown(glm::vec3 position, WorldObject* dragged) override;
    void OnScreenTouchUp(glm::vec3 position) override;
    bool OnAnimationEvent(std::string_view name, std::optional<int> arg) override;

protected:
    /// The wardrobe has no bar: the status button shows none.
    void SetEventProgress() override;
};
